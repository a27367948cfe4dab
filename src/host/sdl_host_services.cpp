#include "host/sdl_host_services.h"

#include <SDL.h>

#include <string>

#include "host/game_window.h"
#include "host/sdl_error.h"
#include "host/web_url.h"

namespace twinnel::host {

SdlHostServices::SdlHostServices(GameWindow& window) : fullscreen_(window) {}

bool SdlHostServices::isFullscreen() const { return fullscreen_.isFullscreen(); }

void SdlHostServices::setFullscreen(bool fullscreen) { fullscreen_.setFullscreen(fullscreen); }

// Web links only, by decision: mail and telephone links have no use in the game, and SDL hands
// the URL to the system's opener directly, never through a shell.
void SdlHostServices::openUrl(std::string_view url) {
  requireWebUrl(url);
  const std::string link(url);
  if (SDL_OpenURL(link.c_str()) != 0) throw sdlError("could not open the link " + link);
}

// The event loop ends the program at the end of the frame, so everything unwinds normally.
void SdlHostServices::exit(int status) { exitStatus_ = status; }

}  // namespace twinnel::host
