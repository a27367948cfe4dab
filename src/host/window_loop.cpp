/*
 * Runs the windowed game. A WindowLoop owns the SDL video, the window, the host services, the
 * input source and the game session. Each frame it drains SDL events, polls gamepads, refits the
 * upscale record to the window, and sets the pointer and menu screen size. It then advances the
 * session by the elapsed time, carries out menu requests, draws the game and menus, and presents.
 * The session's store is shared: WindowUpscale writes the upscale record into it and the view
 * reads settings through it.
 */
#include "host/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <cstdint>
#include <optional>

#include "app/lifecycle/data_directory.h"
#include "app/store/selectors.h"
#include "host/frame_clock.h"
#include "host/fullscreen_shortcut.h"
#include "host/game_session.h"
#include "host/game_view.h"
#include "host/game_window.h"
#include "host/menu_overlay.h"
#include "host/resize_throttle.h"
#include "host/screenshot.h"
#include "host/sdl_host_services.h"
#include "host/sdl_video.h"
#include "host/window_upscale.h"
#include "input/sdl/sdl_input_source.h"

namespace twinnel::host {

namespace {

// Minimised, covered or left: the game pauses and is saved.
bool isWindowHidden(std::uint8_t windowEvent) {
  return windowEvent == SDL_WINDOWEVENT_HIDDEN || windowEvent == SDL_WINDOWEVENT_MINIMIZED ||
         windowEvent == SDL_WINDOWEVENT_FOCUS_LOST;
}

// The player's own data folder, unless the launch names another.
std::optional<std::filesystem::path> dataDirectoryFor(const LaunchOptions& options) {
  if (options.dataDir) return options.dataDir;
  return app::userDataDirectory(app::processEnvironment);
}

// A frame after a long stall (a dragged window, a debugger) counts as this long at most, so
// the game does not leap forward.
constexpr double kLongestFrameMs = 100;

class WindowLoop {
 public:
  WindowLoop(const LaunchOptions& options, const world::AssetSource& assets, const WindowHooks& hooks)
      : options_(options),
        hooks_(hooks),
        window_(options.windowSize.value_or(PixelSize{kInitialWindowWidth, kInitialWindowHeight})),
        services_(window_),
        session_(options, assets, dataDirectoryFor(options), SaveTimes::wallClock, std::cerr, true),
        settings_(session_.application().store()),
        upscale_(session_.application().store(), window_.logicalSize(), window_.drawableSize()),
        view_(assets, settings_) {}

  int run() {
    // Frames count from 1. With frames = 3 the loop runs frames 1, 2 and 3 and returns after
    // presenting the third.
    for (int frame = 1;; ++frame) {
      handleEvents();
      // A close that the hook accepted ends the loop before another frame is advanced or drawn.
      if (closeAccepted_) return 0;
      input_.pollGamepads();
      const PixelSize drawable = window_.drawableSize();
      upscale_.update(window_.logicalSize(), drawable);
      const ScreenPlacement placement = screenPlacement(upscale_.upscale(), upscale_.devicePixelRatio(), drawable);
      input_.setPointerScreen(pointerScreen(placement, upscale_.devicePixelRatio()));
      const render::PixelExtent screen = upscale_.upscale().gameEngineScreenSize;
      app().setMenuScreen({screen.x, screen.y, false});
      const double elapsedMs = nextFrameMs();
      // The session gets the clock as it stood at the start of this frame. clockMs_ advances only
      // afterwards, so menus are drawn with the end-of-frame time.
      doWhatMenusAsk(session_.frame(input_.devices(), elapsedMs, clockMs_));
      clockMs_ += elapsedMs;
      if (app().closeWanted()) {
        app().closeRequested();
        return 0;
      }
      showNotice();
      const app::StoreState& state = app().store().state();
      view_.chooseOption(app().settings().sprites);
      view_.showPaused(app::isPaused(state));
      view_.draw(app().game(), state.gameInPlay, upscale_.upscale(), upscale_.devicePixelRatio(), drawable, elapsedMs);
      view_.drawMenus(*app().menus(), placement, drawable, clockMs_);
      const bool lastFrame = options_.frames && frame >= *options_.frames;
      // The screenshot is taken after both draws and before present, so it shows the frame just
      // drawn.
      if (lastFrame && options_.screenshot) {
        saveScreenshot(*options_.screenshot, drawable);
      }
      window_.present();
      // An exit status requested through the host services ends the loop once the frame is shown,
      // ahead of the frame-count check.
      if (services_.requestedExitStatus()) return *services_.requestedExitStatus();
      if (lastFrame) return 0;
    }
  }

 private:
  double nextFrameMs() {
    // With a frame count, time comes from the fixed clock rather than SDL ticks, so every run sees
    // the same elapsed times.
    if (options_.frames) return fixedClock_.advance();
    const std::uint64_t now = SDL_GetTicks64();
    // The first frame has no earlier tick, so it counts as one fixed frame. Example: a 2000 ms
    // stall measures 2000 and is clamped to 100.
    const double elapsed = lastTicks_ ? static_cast<double>(now - *lastTicks_) : FixedFrameClock::kFrameMs;
    lastTicks_ = now;
    return std::min(elapsed, kLongestFrameMs);
  }

  void handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      // Every event reaches the input source first, whatever else it triggers below.
      input_.handleEvent(event);
      if (event.type == SDL_QUIT) {
        // The application hears of the close before the hook decides whether the window really
        // closes.
        app().closeRequested();
        closeAccepted_ = hooks_.closeRequested();
      } else if (event.type == SDL_WINDOWEVENT && isWindowHidden(event.window.event)) {
        app().windowHidden();
      } else if (event.type == SDL_KEYDOWN && isFullscreenShortcut(event.key)) {
        services_.toggleFullscreen();
      } else if (event.type == SDL_WINDOWEVENT &&
                 event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // A resize only notes a time. The fullscreen state is re-read once the throttle reports
        // the burst due, after the queue is drained.
        resizes_.noteResize(SDL_GetTicks64());
      }
    }
    if (resizes_.takeDue(SDL_GetTicks64())) updateFullscreenFlag();
  }

  app::Application& app() { return session_.application(); }

  // Links open in the browser, a failure to open unreported; the error report goes to the
  // clipboard.
  void doWhatMenusAsk(const app::menus::MenuRequests& requests) {
    if (requests.openLink) {
      try {
        // A failed open is written to standard error and the frame carries on.
        services_.openUrl(*requests.openLink);
      } catch (const std::exception& error) {
        std::cerr << "twinnel: cannot open " << *requests.openLink << ": " << error.what() << "\n";
      }
    }
    // SDL_SetClipboardText returns 0 on success, so any other value is logged with SDL's error
    // text.
    if (requests.copyToClipboard && SDL_SetClipboardText(requests.copyToClipboard->c_str()) != 0) {
      std::cerr << "twinnel: cannot copy the error report: " << SDL_GetError() << "\n";
    }
  }

  // Until menus draw it, storage trouble is told on the terminal, once per change.
  void showNotice() {
    std::optional<std::string> notice = app().persistence().notice();
    // A notice prints once while it stays the same. Clearing it prints nothing but is remembered,
    // so the same notice returning prints again.
    if (notice == shownNotice_) return;
    if (notice) std::cerr << "twinnel: " << *notice << "\n";
    shownNotice_ = std::move(notice);
  }

  void updateFullscreenFlag() {
    const bool fullscreen = services_.isFullscreen();
    // The flag starts false, so the hook fires only on a real change, including a window already
    // fullscreen at the first check.
    if (fullscreen == fullscreenFlag_) return;
    fullscreenFlag_ = fullscreen;
    hooks_.fullscreenChanged(fullscreen);
  }

  const LaunchOptions& options_;
  const WindowHooks& hooks_;
  // Members are built in declaration order, not initializer order. So video_ exists before
  // window_, and session_ exists before settings_ and upscale_ take its store.
  SdlVideo video_;
  GameWindow window_;
  SdlHostServices services_;
  input::sdl::SdlInputSource input_;
  GameSession session_;
  app::StoreSettingsLookup settings_;
  WindowUpscale upscale_;
  GameView view_;
  FixedFrameClock fixedClock_;
  std::optional<std::uint64_t> lastTicks_;
  double clockMs_ = 0;
  ResizeThrottle resizes_;
  bool fullscreenFlag_ = false;
  bool closeAccepted_ = false;
  std::optional<std::string> shownNotice_;
};

}  // namespace

int runWindowed(const LaunchOptions& options, const world::AssetSource& assets, const WindowHooks& hooks) {
  return WindowLoop(options, assets, hooks).run();
}

}  // namespace twinnel::host
