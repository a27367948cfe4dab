/*
 * Turns SDL events into the shared device record. Keys go through the normalised names, the left
 * mouse button and motion become a pointer in emulated pixels, focus loss and resize release every
 * key, and every other event goes to the gamepads.
 */
#include "input/sdl/sdl_input_source.h"

#include "input/sdl/sdl_key_names.h"

namespace twinnel::input::sdl {

namespace {

// A resize (entering or leaving fullscreen included) can swallow a key-up, like losing focus.
bool dropsHeldKeys(const SDL_WindowEvent& event) {
  return event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_SIZE_CHANGED;
}

}  // namespace

void SdlInputSource::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: keyDown(event.key); break;
    case SDL_KEYUP: keyUp(event.key); break;
    case SDL_MOUSEMOTION: pointTo(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Only the left button moves or presses the pointer; other buttons are ignored.
      if (event.button.button == SDL_BUTTON_LEFT) {
        pointTo(event.button.x, event.button.y);
        devices_.pointer.down = event.type == SDL_MOUSEBUTTONDOWN;
      }
      break;
    case SDL_WINDOWEVENT:
      if (dropsHeldKeys(event.window)) devices_.releaseAllKeys();
      // Leaving the window resets the pointer's position and press to their defaults.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) devices_.pointer = {};
      break;
    // Controller hot-plug events arrive here along with anything else; the gamepads act only on
    // add and remove.
    default: gamepads_.handleEvent(event); break;
  }
}

void SdlInputSource::pollGamepads() { gamepads_.poll(devices_.gamepads); }

void SdlInputSource::keyDown(const SDL_KeyboardEvent& event) {
  // Auto-repeat key-downs are skipped, so a held key is pressed once.
  if (event.repeat != 0) return;
  if (const auto key = keyOfSdlKeycode(event.keysym.sym)) {
    devices_.keys.press(*key);
  } else {
    SDL_LogWarn(SDL_LOG_CATEGORY_INPUT, "unrecognised key %s", SDL_GetKeyName(event.keysym.sym));
  }
}

void SdlInputSource::pointTo(int windowX, int windowY) {
  // Example: with left 40 and 3 pixels per emulated pixel, window x 130 gives (130 - 40) / 3 = 30.
  devices_.pointer.at = world::Xy{(windowX - pointerScreen_.left) / pointerScreen_.pixelsPerEmulated,
                                  (windowY - pointerScreen_.top) / pointerScreen_.pixelsPerEmulated};
}

void SdlInputSource::keyUp(const SDL_KeyboardEvent& event) {
  // Unrecognised key-ups are dropped quietly; the key-down already logged a warning.
  if (const auto key = keyOfSdlKeycode(event.keysym.sym)) devices_.keys.release(*key);
}

}  // namespace twinnel::input::sdl
