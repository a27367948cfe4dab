#pragma once

#include <functional>

#include "host/launch_options.h"
#include "world/asset_source.h"

namespace twinnel::host {

// Where the game joins the window's life.
struct WindowHooks {
  // Asked when the player closes the window. The game saves here; false keeps the window open.
  std::function<bool()> closeRequested = [] { return true; };
  // The window entered or left fullscreen (re-read after resize bursts).
  std::function<void(bool fullscreen)> fullscreenChanged = [](bool) {};
};

// Opens the window, starts the game and runs frames until the window is closed, the game exits
// or the requested number of frames has run. With a frame count the game runs on the fixed
// 60 Hz clock, so a screenshot shows the same moment every run. Must be called on the main
// thread. Answers the exit status.
int runWindowed(const LaunchOptions& options, const world::AssetSource& assets, const WindowHooks& hooks);

}  // namespace twinnel::host
