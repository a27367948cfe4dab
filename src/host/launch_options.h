#pragma once

#include <filesystem>
#include <optional>
#include <string>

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

  // Input scripts, recordings and state dumps.
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> record;
  std::optional<std::filesystem::path> replay;
  std::optional<std::filesystem::path> dumpState;
};

}  // namespace twinnel::host
