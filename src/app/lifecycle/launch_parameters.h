#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "world/campaign/campaign_locator.h"
#include "world/game/game_options.h"

namespace twinnel::app {

// What the launch asks of the application.
struct LaunchParameters {
  std::optional<std::string> campaignName;  // "data:..." carries a campaign to play-test
  std::optional<std::string> campaignAuthor;
  bool cheats = false;
  bool playAsViroz = false;
  std::optional<std::string> room;  // with cheats, a new game starts there
  // Start a new game of the chosen campaign at once: no menus, no crowns, no resuming.
  bool newGame = false;
  // Settings for this run only, by dotted path; never stored.
  nlohmann::json settingOverrides = nlohmann::json::object();
  // Shown in error reports.
  std::string deployment = "desktop-host";
};

// The campaign the launch names: the built-in one unless told otherwise.
world::CampaignLocator launchCampaign(const LaunchParameters& launch);

// A campaign passed inline is being play-tested: nothing is saved and the menu key leaves.
bool isPlayTest(const LaunchParameters& launch);

world::GameOptions gameOptionsFor(const LaunchParameters& launch);

}  // namespace twinnel::app
