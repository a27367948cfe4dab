#pragma once

#include <string_view>

#include "host/fullscreen_toggle.h"
#include "host/pixel_size.h"

struct SDL_Window;

namespace twinnel::host {

inline constexpr std::string_view kWindowTitle = "TWINNEL";
inline constexpr int kInitialWindowWidth = 800;
inline constexpr int kInitialWindowHeight = 600;
// Half the initial size: below that the HUD and dialogs no longer fit at 1x.
inline constexpr int kMinimumWindowWidth = 400;
inline constexpr int kMinimumWindowHeight = 300;

// The game's one window with its OpenGL 3.3 core context, current on the creating thread.
// Needs SdlVideo alive.
class GameWindow final : public FullscreenWindow {
 public:
  // At `size` logical pixels, no smaller than the minimum.
  explicit GameWindow(PixelSize size = {kInitialWindowWidth, kInitialWindowHeight});
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // The size of the back buffer in pixels, which high-density displays make larger than the
  // window's logical size.
  PixelSize drawableSize() const;
  // The size in logical pixels, as the desktop measures windows.
  PixelSize logicalSize() const;
  void present();

  bool isFullscreen() const override;
  void showFullscreen(bool fullscreen) override;
  WindowPlacement placement() const override;
  void place(const WindowPlacement& placement) override;

 private:
  SDL_Window* window_ = nullptr;
  void* glContext_ = nullptr;
};

}  // namespace twinnel::host
