/*
 * Reads the valid source tree, compiles its rooms into a campaign and checks campaignStats: rooms
 * per planet, monsters counted by which, pickups by gives, and walls among all items.
 */
#include <gtest/gtest.h>

#include "authoring_fixtures.h"
#include "world/authoring/room_source_tree.h"
#include "world/campaign/campaign_stats.h"

namespace twinnel::world {
namespace {

TEST(CampaignStatsOfSources, CountMonstersByWhichAndPickupsByGives) {
  const RoomSourceTree tree = readRoomSourceTree(authoring_fixtures::sourceTreePath("valid"));
  const CampaignStats stats = campaignStats(campaignFromRooms(tree.rooms));
  using Counts = std::map<std::string, std::size_t>;
  EXPECT_EQ(stats.roomsPerPlanet, (Counts{{"moonbase", 1}, {"ruradorari", 2}}));
  EXPECT_EQ(stats.monstersPerKind, (Counts{{"cyberman", 1}}));
  EXPECT_EQ(stats.pickupsPerKind, (Counts{{"crown", 1}, {"scroll", 1}}));
  // at() throws if no wall was counted, rather than reading a default entry.
  EXPECT_EQ(stats.itemsPerType.at("wall"), 13U);
}

}  // namespace
}  // namespace twinnel::world
