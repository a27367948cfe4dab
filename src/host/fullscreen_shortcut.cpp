/*
 * Answers whether a key event is a fresh press of F11, or of the main or keypad Enter with either
 * Alt key held.
 */
#include "host/fullscreen_shortcut.h"

namespace twinnel::host {

bool isFullscreenShortcut(const SDL_KeyboardEvent& key) {
  if (key.type != SDL_KEYDOWN || key.repeat != 0) return false;
  const SDL_Keycode code = key.keysym.sym;
  const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
  return code == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0);
}

}  // namespace twinnel::host
