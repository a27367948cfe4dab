#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "four_room_campaign.h"
#include "host/asset_table.h"
#include "host/headless_loop.h"
#include "host/packed_assets_fixture.h"
#include "world/asset_source.h"

// A recorded replay of the first region, played over the campaign as built: it guards the route
// the rooms were designed for against changes to the rooms and to the simulation alike.

namespace twinnel::host {
namespace {

namespace fs = std::filesystem;

const AssetTable& builtCampaignAssets() {
  static const testing::PackedAssetsFixture assets(
      {{std::string(world::kBuiltInCampaignPath), testing::fileText(TWINNEL_BUILT_CAMPAIGN)}});
  static const AssetTable table(assets.packed());
  return table;
}

nlohmann::json playFirstRegion() {
  const fs::path dump = fs::temp_directory_path() / "twinnel-first-region-replay.json";
  LaunchOptions options;
  options.headless = true;
  options.script = fs::path(TWINNEL_TEST_DATA) / "automation" / "first_region.txt";
  options.dumpState = dump;
  runHeadless(options, builtCampaignAssets());
  return nlohmann::json::parse(testing::fileText(dump));
}

const nlohmann::json& firstRegionEnd() {
  static const nlohmann::json dump = playFirstRegion();
  return dump;
}

const nlohmann::json& endState() { return firstRegionEnd().at("gameState"); }

// Joined, both characters' records live on in Twinnel's item.
const nlohmann::json& twinnelState() {
  return endState().at("characterRooms").at("twinnel").at("items").at("twinnel").at("state");
}

TEST(FirstRegionReplay, BothCharactersEndJoinedInTheMarket) {
  const nlohmann::json& rooms = endState().at("characterRooms");
  EXPECT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms.at("twinnel").at("id"), "market1");
  EXPECT_EQ(endState().at("currentCharacterName"), "twinnel");
}

struct LivesAtTheEnd {
  std::string character;
  int lives = 0;
};

// None lost on the way; Zide picks up the pair of extra lives on the drain's stepping stone.
const LivesAtTheEnd kLivesAtTheEnd[] = {
    {"zozo", 10},
    {"viroz", 8},
};

TEST(FirstRegionReplay, EachCharacterEndsWithTheLivesTheRouteGathers) {
  for (const LivesAtTheEnd& end : kLivesAtTheEnd) {
    SCOPED_TRACE(end.character);
    EXPECT_EQ(twinnelState().at(end.character).at("lives"), end.lives);
  }
}

TEST(FirstRegionReplay, ZideCarriesTheHooterAndHasDoughnutsLeft) {
  const nlohmann::json& zide = twinnelState().at("zozo");
  EXPECT_TRUE(zide.at("hasHooter").get<bool>());
  EXPECT_GT(zide.at("doughnuts").get<int>(), 0);
}

TEST(FirstRegionReplay, ZevurCarriesTheBag) { EXPECT_TRUE(twinnelState().at("viroz").at("hasBag").get<bool>()); }

}  // namespace
}  // namespace twinnel::host
