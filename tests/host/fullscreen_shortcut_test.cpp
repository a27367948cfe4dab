#include "host/fullscreen_shortcut.h"

#include <gtest/gtest.h>

namespace twinnel::host {
namespace {

// Builds a zero-initialised event with only its type, repeat flag, key code and modifiers set. A
// repeat of 0 marks the first press of the key.
SDL_KeyboardEvent keyEvent(Uint32 type, SDL_Keycode code, Uint16 modifiers, Uint8 repeat = 0) {
  SDL_KeyboardEvent key{};
  key.type = type;
  key.repeat = repeat;
  key.keysym.sym = code;
  key.keysym.mod = modifiers;
  return key;
}

struct ShortcutCase {
  SDL_KeyboardEvent key;
  bool toggles;
  const char* what;
};

TEST(FullscreenShortcut, IsF11OrAltEnter) {
  // F11 toggles with or without Shift, and Enter or keypad Enter toggles only with either Alt.
  // Control, releases and auto-repeats do not toggle.
  const ShortcutCase cases[] = {
      {keyEvent(SDL_KEYDOWN, SDLK_F11, KMOD_NONE), true, "F11"},
      {keyEvent(SDL_KEYDOWN, SDLK_F11, KMOD_SHIFT), true, "Shift+F11"},
      {keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), true, "left Alt+Enter"},
      {keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_RALT), true, "right Alt+Enter"},
      {keyEvent(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_LALT), true, "Alt+keypad Enter"},
      {keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE), false, "Enter alone"},
      {keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LCTRL), false, "Ctrl+Enter"},
      {keyEvent(SDL_KEYDOWN, SDLK_F10, KMOD_NONE), false, "F10"},
      {keyEvent(SDL_KEYUP, SDLK_F11, KMOD_NONE), false, "F11 released"},
      {keyEvent(SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1), false, "F11 held down"},
  };
  for (const ShortcutCase& c : cases) {
    EXPECT_EQ(isFullscreenShortcut(c.key), c.toggles) << c.what;
  }
}

}  // namespace
}  // namespace twinnel::host
