/*
 * Derives, from the launch parameters, whether this is a play-test, which campaign to play and the
 * game options.
 */
#include "app/lifecycle/launch_parameters.h"

namespace twinnel::app {

namespace {

// Who an inline campaign is played as when the launch names nobody.
constexpr std::string_view kEditorUser = "editorUser";

}  // namespace

bool isPlayTest(const LaunchParameters& launch) {
  return launch.campaignName && launch.campaignName->starts_with(world::kEmbeddedCampaignPrefix);
}

world::CampaignLocator launchCampaign(const LaunchParameters& launch) {
  if (!launch.campaignName) return world::originalCampaignLocator();
  // Play-tests without a named author play as kEditorUser; other named campaigns fall back to an
  // empty author. The version is always the latest.
  const std::string author = launch.campaignAuthor.value_or(isPlayTest(launch) ? std::string(kEditorUser) : "");
  return {author, *launch.campaignName, world::kLatestCampaignVersion};
}

world::GameOptions gameOptionsFor(const LaunchParameters& launch) {
  world::GameOptions options;
  options.cheats = launch.cheats;
  options.playAsViroz = launch.playAsViroz;
  options.startRoom = launch.room;
  return options;
}

}  // namespace twinnel::app
