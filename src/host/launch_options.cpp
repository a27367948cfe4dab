/*
 * Copies the campaign, cheat, character, room, new-game and setting-override choices from the
 * launch options into the parameters the game is started with.
 */
#include "host/launch_options.h"

namespace twinnel::host {

app::LaunchParameters launchParameters(const LaunchOptions& options) {
  app::LaunchParameters launch;
  launch.campaignName = options.campaignName;
  launch.campaignAuthor = options.campaignAuthor;
  launch.cheats = options.cheats;
  launch.playAsViroz = options.playAsViroz;
  launch.room = options.room;
  launch.newGame = options.newGame;
  launch.settingOverrides = options.settingOverrides;
  return launch;
}

}  // namespace twinnel::host
