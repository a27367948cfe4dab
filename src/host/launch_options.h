#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/lifecycle/launch_parameters.h"
#include "host/pixel_size.h"

namespace twinnel::host {

// Everything the command line asked of this run.
struct LaunchOptions {
  // Automation: run without window, GPU or sound; stop after a number of frames; screenshot.
  bool headless = false;
  // A headless run goes through the menus as a windowed one does, rather than playing at once
  // and past every dialog the game opens.
  bool menus = false;
  std::optional<int> frames;
  std::optional<std::filesystem::path> screenshot;
  // The window's size in logical pixels, so a run shows what it needs at the scale it needs.
  std::optional<PixelSize> windowSize;

  // What the game is told of the launch.
  app::LaunchParameters game;

  // Where settings and saves live instead of the player's data folder.
  std::optional<std::filesystem::path> dataDir;

  // Input scripts, recordings and state dumps.
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> record;
  std::optional<std::filesystem::path> replay;
  std::optional<std::filesystem::path> dumpState;
};

}  // namespace twinnel::host
