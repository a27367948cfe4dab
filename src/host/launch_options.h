#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/lifecycle/launch_parameters.h"

namespace twinnel::host {

// Everything the command line asked of this run.
struct LaunchOptions {
  // Automation: run without window, GPU or sound; stop after a number of frames; screenshot.
  bool headless = false;
  std::optional<int> frames;
  std::optional<std::filesystem::path> screenshot;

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
