/*
 * Wraps SDL's latest error message as the cause of an Error saying what failed.
 */
#include "host/sdl_error.h"

#include <SDL.h>

namespace twinnel::host {

Error sdlError(const std::string& what) { return Error(what, Error(SDL_GetError())); }

}  // namespace twinnel::host
