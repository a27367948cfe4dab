#pragma once

#include <optional>
#include <string_view>

#include "host/fullscreen_toggle.h"
#include "host/host_services.h"

namespace twinnel::host {

class GameWindow;

// The host services of the desktop build, acting on the game window through SDL.
class SdlHostServices final : public HostServices {
 public:
  explicit SdlHostServices(GameWindow& window);

  bool isFullscreen() const override;
  void setFullscreen(bool fullscreen) override;
  void openUrl(std::string_view url) override;
  void exit(int status) override;

  void toggleFullscreen() { fullscreen_.toggle(); }

  // The status the game asked to exit with, once it has.
  std::optional<int> requestedExitStatus() const { return exitStatus_; }

 private:
  FullscreenToggle fullscreen_;
  std::optional<int> exitStatus_;
};

}  // namespace twinnel::host
