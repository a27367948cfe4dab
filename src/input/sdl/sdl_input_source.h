#pragma once

#include <SDL.h>

#include "input/input_devices.h"
#include "input/sdl/sdl_gamepads.h"

namespace twinnel::input::sdl {

// Feeds the device record from SDL: keys by normalised name, game controllers in the standard
// layout, and the window events after which held keys must not stick.
class SdlInputSource {
 public:
  // Hand every event over as it is polled; those that are not input are ignored.
  void handleEvent(const SDL_Event& event);

  // Reads the pads' buttons and axes; call once a frame, before the tracker's snapshot.
  void pollGamepads();

  const InputDevices& devices() const { return devices_; }

  // Where the emulated screen lies in the window, in the window's own (logical) pixels, so the
  // pointer can be given in emulated pixels. Set whenever the scale may have changed.
  struct PointerScreen {
    double left = 0;
    double top = 0;
    double pixelsPerEmulated = 1;
  };
  void setPointerScreen(const PointerScreen& screen) { pointerScreen_ = screen; }

 private:
  void keyDown(const SDL_KeyboardEvent& event);
  void keyUp(const SDL_KeyboardEvent& event);
  void pointTo(int windowX, int windowY);

  InputDevices devices_;
  PointerScreen pointerScreen_;
  SdlGamepads gamepads_;
};

}  // namespace twinnel::input::sdl
