#include "host/window_loop.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "host/fullscreen_shortcut.h"
#include "host/game_window.h"
#include "host/resize_throttle.h"
#include "host/screenshot.h"
#include "host/sdl_host_services.h"
#include "host/sdl_video.h"

namespace twinnel::host {

namespace {

// Until the renderer draws rooms, each frame is cleared to the game's near-black backdrop.
void drawFrame(PixelSize size) {
  glViewport(0, 0, size.width, size.height);
  glClearColor(0.07f, 0.06f, 0.12f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

class WindowLoop {
 public:
  WindowLoop(const LaunchOptions& options, const WindowHooks& hooks)
      : options_(options), hooks_(hooks), services_(window_) {}

  int run() {
    for (int frame = 1;; ++frame) {
      handleEvents();
      if (closeAccepted_) return 0;
      drawFrame(window_.drawableSize());
      const bool lastFrame = options_.frames && frame >= *options_.frames;
      if (lastFrame && options_.screenshot) {
        saveScreenshot(*options_.screenshot, window_.drawableSize());
      }
      window_.present();
      if (services_.requestedExitStatus()) return *services_.requestedExitStatus();
      if (lastFrame) return 0;
    }
  }

 private:
  void handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        closeAccepted_ = hooks_.closeRequested();
      } else if (event.type == SDL_KEYDOWN && isFullscreenShortcut(event.key)) {
        services_.toggleFullscreen();
      } else if (event.type == SDL_WINDOWEVENT &&
                 event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        resizes_.noteResize(SDL_GetTicks64());
      }
    }
    if (resizes_.takeDue(SDL_GetTicks64())) updateFullscreenFlag();
  }

  void updateFullscreenFlag() {
    const bool fullscreen = services_.isFullscreen();
    if (fullscreen == fullscreenFlag_) return;
    fullscreenFlag_ = fullscreen;
    hooks_.fullscreenChanged(fullscreen);
  }

  const LaunchOptions& options_;
  const WindowHooks& hooks_;
  SdlVideo video_;
  GameWindow window_;
  SdlHostServices services_;
  ResizeThrottle resizes_;
  bool fullscreenFlag_ = false;
  bool closeAccepted_ = false;
};

}  // namespace

int runWindowed(const LaunchOptions& options, const WindowHooks& hooks) {
  return WindowLoop(options, hooks).run();
}

}  // namespace twinnel::host
