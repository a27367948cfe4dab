#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "built_campaign_assets.h"
#include "host/headless_loop.h"

// A recorded replay of the first region, played over the campaign as built: it guards the route
// the rooms were designed for against changes to the rooms and to the simulation alike.

namespace twinnel::host {
namespace {

namespace fs = std::filesystem;

using testing::builtCampaignAssets;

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

// A player set down in a doorway of the market or the castle gate beside it, who stands still, is
// not run down there: no monster's beat reaches a threshold, so a restart in the doorway never
// leads straight to the next death.
const char* const kRoomsBesideTheRoute[] = {"market2", "market3", "market4", "market5", "market6", "market7",
                                            "market8", "market9", "ruradorari45market", "ruradorari46"};

int livesLostStandingInTheDoorway(const std::string& room, bool asZevur) {
  const fs::path dump = fs::temp_directory_path() / "twinnel-doorway-wait.json";
  LaunchOptions options;
  options.headless = true;
  options.game.cheats = true;
  options.game.playAsViroz = asZevur;
  options.game.room = room;
  options.frames = 15 * 60;  // fifteen seconds on the 60 Hz headless clock
  options.dumpState = dump;
  runHeadless(options, builtCampaignAssets());
  const nlohmann::json state = nlohmann::json::parse(testing::fileText(dump));
  int lost = 0;
  for (const nlohmann::json& event : state.at("events")) {
    if (event.at("event") == "lostLife") ++lost;
  }
  return lost;
}

TEST(FirstRegionDoorways, NobodyWaitingInADoorwayBesideTheRouteIsRunDown) {
  for (const char* room : kRoomsBesideTheRoute) {
    for (const bool asZevur : {false, true}) {
      SCOPED_TRACE(std::string(room) + (asZevur ? " as Zevur" : " as Zide"));
      EXPECT_EQ(livesLostStandingInTheDoorway(room, asZevur), 0);
    }
  }
}

}  // namespace
}  // namespace twinnel::host
