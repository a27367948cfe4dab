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
    case SDL_WINDOWEVENT:
      if (dropsHeldKeys(event.window)) devices_.releaseAllKeys();
      break;
    default: gamepads_.handleEvent(event); break;
  }
}

void SdlInputSource::pollGamepads() { gamepads_.poll(devices_.gamepads); }

void SdlInputSource::keyDown(const SDL_KeyboardEvent& event) {
  if (event.repeat != 0) return;
  if (const auto key = keyOfSdlKeycode(event.keysym.sym)) {
    devices_.keys.press(*key);
  } else {
    SDL_LogWarn(SDL_LOG_CATEGORY_INPUT, "unrecognised key %s", SDL_GetKeyName(event.keysym.sym));
  }
}

void SdlInputSource::keyUp(const SDL_KeyboardEvent& event) {
  if (const auto key = keyOfSdlKeycode(event.keysym.sym)) devices_.keys.release(*key);
}

}  // namespace twinnel::input::sdl
