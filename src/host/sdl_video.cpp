#include "host/sdl_video.h"

#include <SDL.h>

#include "host/sdl_error.h"

namespace twinnel::host {

SdlVideo::SdlVideo() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw sdlError("could not start SDL video");
  // Without game controllers the game still plays from the keyboard, so a failure is not fatal.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlVideo::~SdlVideo() { SDL_Quit(); }

}  // namespace twinnel::host
