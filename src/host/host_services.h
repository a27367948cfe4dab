#pragma once

#include <string_view>

namespace twinnel::host {

// What the game may ask of the desktop around it. Failures throw Error.
class HostServices {
 public:
  virtual ~HostServices() = default;

  virtual bool isFullscreen() const = 0;
  virtual void setFullscreen(bool fullscreen) = 0;

  // Opens a web link in the system's browser; the game window is unaffected.
  virtual void openUrl(std::string_view url) = 0;

  // Ends the program with this status once the current frame is done.
  virtual void exit(int status) = 0;
};

}  // namespace twinnel::host
