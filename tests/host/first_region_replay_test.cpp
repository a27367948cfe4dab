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

// The character's own item in the room the dump holds it in.
const nlohmann::json& characterState(const std::string& character) {
  const nlohmann::json& room = firstRegionEnd().at("gameState").at("characterRooms").at(character);
  return room.at("items").at(character).at("state");
}

struct RouteEnd {
  std::string character;
  std::string room;
  int lives = 0;
};

const RouteEnd kRouteEnds[] = {
    {"zozo", "market1", 10},
    {"viroz", "market1", 8},
};

TEST(FirstRegionReplay, EachCharacterEndsWhereTheRouteLeadsWithTheLivesItGathered) {
  for (const RouteEnd& end : kRouteEnds) {
    SCOPED_TRACE(end.character);
    EXPECT_EQ(firstRegionEnd().at("gameState").at("characterRooms").at(end.character).at("id"), end.room);
    EXPECT_EQ(characterState(end.character).at(end.character).at("lives"), end.lives);
  }
}

TEST(FirstRegionReplay, ZideCarriesTheHooterAndHasDoughnutsLeft) {
  const nlohmann::json& zide = characterState("zozo").at("zozo");
  EXPECT_TRUE(zide.at("hasHooter").get<bool>());
  EXPECT_GT(zide.at("doughnuts").get<int>(), 0);
}

TEST(FirstRegionReplay, ZevurCarriesTheBag) {
  EXPECT_TRUE(characterState("viroz").at("viroz").at("hasBag").get<bool>());
}

}  // namespace
}  // namespace twinnel::host
