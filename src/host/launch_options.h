#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/lifecycle/launch_parameters.h"

namespace twinnel::host {

// Everything the command line asked of this run.
struct LaunchOptions {
  // Automation: run without window, GPU or sound; stop after a number of frames; screenshot.
  bool headless = false;
  std::optional<int> frames;
  std::optional<std::filesystem::path> screenshot;

  // The launch parameters of the game.
  std::optional<std::string> campaignName;
  std::optional<std::string> campaignAuthor;
  bool cheats = false;
  bool playAsViroz = false;
  std::optional<std::string> room;
  bool newGame = false;

  // Where settings and saves live instead of the player's data folder.
  std::optional<std::filesystem::path> dataDir;
  // Settings for this run only, by dotted path.
  nlohmann::json settingOverrides = nlohmann::json::object();

  // Input scripts, recordings and state dumps.
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> record;
  std::optional<std::filesystem::path> replay;
  std::optional<std::filesystem::path> dumpState;
};

// What the application is told of the launch.
app::LaunchParameters launchParameters(const LaunchOptions& options);

}  // namespace twinnel::host
