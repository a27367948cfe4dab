/*
 * Tests cleanUpDownloadedCampaign on small campaigns built in place: wall tile lists are filled
 * from each planet's tile cycle, tower blocks are split into one block per column with fresh ids,
 * campaign-wide limits on created pieces and tiles are enforced, and bad items are refused. Each
 * test builds rooms with item and oneRoom or fiveRoomsHolding, runs the clean-up, and then
 * inspects the changed items JSON. Refusals are read through thrownChain as nested messages: the
 * room first, then the item, then the cause. freshItemId and shortIdPrefix, which the tower split
 * relies on for ids, are tested directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "campaign_test_support.h"
#include "world/campaign/cleanup.h"
#include "world/campaign/fresh_id.h"

namespace twinnel::world {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::thrownChain;

// Every item sits at z 0. Config is moved in, so callers pass temporary JSON.
nlohmann::json item(const std::string& type, double x, double y, nlohmann::json config) {
  return {{"type", type}, {"position", {{"x", x}, {"y", y}, {"z", 0}}}, {"config", std::move(config)}};
}

Campaign oneRoom(const std::string& planet, nlohmann::json items) {
  Campaign campaign;
  // The room id "r" matches the map key and the "cannot clean up room r" messages below.
  campaign.rooms.emplace("r", nlohmann::json{{"id", "r"}, {"planet", planet}, {"items", std::move(items)}});
  return campaign;
}

nlohmann::json cleanedItems(const std::string& planet, nlohmann::json items) {
  Campaign campaign = oneRoom(planet, std::move(items));
  // The clean-up changes the campaign in place. The returned copy of room r's items reflects the
  // result.
  cleanUpDownloadedCampaign(campaign);
  return campaign.rooms.at("r").at("items");
}

struct WallCase {
  std::string name;
  std::string planet;
  nlohmann::json wall;
  nlohmann::json tiles;
};

class WallTiles : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallTiles, ComeFromThePlanetCycle) {
  // The wall is looked up under the id "w", which wall clean-up keeps.
  const nlohmann::json config = cleanedItems(GetParam().planet, {{"w", GetParam().wall}}).at("w").at("config");
  EXPECT_EQ(config.at("tiles"), GetParam().tiles);
  // Once tiles are written out, "times" is removed so the count is not stored twice.
  EXPECT_FALSE(config.contains("times"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallTiles,
    ::testing::Values(
        WallCase{"TowardsAtSeven", "ruradorari", item("wall", 7, 0, {{"direction", "towards"}, {"times", {{"x", 3}}}}),
                 {"plain", "armour", "shield"}},
        WallCase{"TowardsAtMinusOne", "ruradorari", item("wall", -1, 0, {{"direction", "towards"}, {"times", {{"x", 3}}}}),
                 {"armour", "plain", "plain"}},
        WallCase{"LeftRunsAlongY", "bookworld", item("wall", 9, 2, {{"direction", "left"}, {"times", {{"y", 4}, {"x", 7}}}}),
                 {"cowboy", "book", "book", "cowboy"}},
        WallCase{"VectorDirection", "moonbase", item("wall", 0, 5, {{"direction", {{"x", 0}, {"y", -1}}}, {"times", {{"x", 2}}}}),
                 {"coil", "window1"}},
        WallCase{"TimesWithoutTheAxisUsesTheTileCount", "jail",
                 item("wall", 0, 0, {{"direction", "away"}, {"times", {{"y", 5}}}, {"tiles", {"a", "b"}}}), {"bars", "bars"}},
        WallCase{"NeitherGivesOneTile", "market", item("wall", 3, 0, {{"direction", "towards"}}), {"more-fruits"}},
        WallCase{"ZeroCountGivesNone", "safari", item("wall", 0, 0, {{"direction", "right"}, {"times", {{"y", 0}}}}),
                 nlohmann::json::array()}),
    [](const auto& testCase) { return testCase.param.name; });

// A wall with tiles and no times is returned unchanged, even when its tiles ("book") do not come
// from the room's planet.
TEST(WallTiles, WallsWithTilesAndNoTimesAreLeftAlone) {
  const nlohmann::json wall = item("wall", 0, 0, {{"direction", "right"}, {"tiles", {"book"}}});
  EXPECT_EQ(cleanedItems("ruradorari", {{"w", wall}}).at("w"), wall);
}

TEST(TowerBlocks, SplitIntoOneTowerPerColumnWithFreshIds) {
  // The tower covers 2 by 1 columns. Its own id "t" is released, and each column takes a fresh
  // "b"-prefixed id. "b" is already taken by the artificial block, so the columns become b1 and
  // b2.
  const nlohmann::json items = cleanedItems(
      "egyptus", {{"t", item("block", 3, 4, {{"style", "tower"}, {"times", {{"x", 2}, {"y", 1}, {"z", 3}}}, {"extra", 1}})},
                  {"b", item("block", 0, 0, {{"style", "artificial"}})}});
  std::vector<std::string> ids;
  for (const auto& [id, value] : items.items()) ids.push_back(id);
  EXPECT_THAT(ids, ElementsAre("b", "b1", "b2"));
  // The column configs keep the z count in times, while the x and y counts and the unrelated
  // "extra" field are dropped.
  const nlohmann::json towerConfig = {{"style", "tower"}, {"times", {{"z", 3}}}};
  EXPECT_EQ(items.at("b1"), item("block", 3, 4, towerConfig));
  EXPECT_EQ(items.at("b2"), item("block", 4, 4, towerConfig));
}

TEST(TowerBlocks, TakeTheFirstFreeIdsIncludingThoseOfTowersSplitBefore) {
  const nlohmann::json twoColumns = {{"style", "tower"}, {"times", {{"x", 2}}}};
  const nlohmann::json items = cleanedItems("egyptus", {{"b", item("block", 0, 0, {{"style", "artificial"}})},
                                                        {"b1", item("block", 1, 0, twoColumns)},
                                                        {"b2", item("block", 0, 1, {{"style", "artificial"}})},
                                                        {"b3", item("block", 1, 2, twoColumns)}});
  // b1 splits first, into its own id and the first one free after it; then b3 does likewise.
  EXPECT_EQ(items.at("b1").at("position"), (nlohmann::json{{"x", 1}, {"y", 0}, {"z", 0}}));
  // Tower b1 releases its id and takes the first free ones: b1, then b4, because b2 and b3 are
  // taken. Tower b3 then gets b3 and b5, since b4 is now in use.
  EXPECT_EQ(items.at("b4").at("position"), (nlohmann::json{{"x", 2}, {"y", 0}, {"z", 0}}));
  EXPECT_EQ(items.at("b3").at("position"), (nlohmann::json{{"x", 1}, {"y", 2}, {"z", 0}}));
  EXPECT_EQ(items.at("b5").at("position"), (nlohmann::json{{"x", 2}, {"y", 2}, {"z", 0}}));
  // Two plain blocks plus two columns from each tower give six items.
  EXPECT_EQ(items.size(), 6u);
}

// Five rooms, r1 to r5, each holding the same items.
Campaign fiveRoomsHolding(const nlohmann::json& items) {
  Campaign campaign;
  for (const char* id : {"r1", "r2", "r3", "r4", "r5"}) {
    campaign.rooms.emplace(id, nlohmann::json{{"id", id}, {"planet", "jail"}, {"items", items}});
  }
  return campaign;
}

TEST(CleanUpLimits, CountWhatEveryRoomOfTheCampaignCreates) {
  // Each room asks for a quarter of what the campaign may have, so the fifth is refused.
  const nlohmann::json quarterOfThePieces = {{"t", item("block", 0, 0, {{"style", "tower"}, {"times", {{"x", 16}, {"y", 16}}}})}};
  // Sixteen walls of 1024 tiles each are 16384 per room, so four rooms reach 65536 and the fifth
  // room's first wall, w0, crosses the limit.
  const nlohmann::json longestWall = item("wall", 0, 0, {{"direction", "away"}, {"times", {{"x", 1024}}}});
  nlohmann::json quarterOfTheTiles = nlohmann::json::object();
  // Builds the keys w0 to w15.
  for (int wall = 0; wall < 16; ++wall) quarterOfTheTiles[std::string("w").append(std::to_string(wall))] = longestWall;
  Campaign towers = fiveRoomsHolding(quarterOfThePieces);
  // The chain names the room and the first item that would push the total past the limit.
  EXPECT_THAT(thrownChain([&] { cleanUpDownloadedCampaign(towers); }),
              ElementsAre("cannot clean up room r5", "cannot clean up tower block t",
                          "the clean-up would create more than 1024 tower pieces in the campaign"));
  Campaign walls = fiveRoomsHolding(quarterOfTheTiles);
  EXPECT_THAT(thrownChain([&] { cleanUpDownloadedCampaign(walls); }),
              ElementsAre("cannot clean up room r5", "cannot clean up wall w0",
                          "the clean-up would create more than 65536 wall tiles in the campaign"));
}

TEST(TowerBlocks, FillColumnsXOuterYInner) {
  const nlohmann::json items =
      cleanedItems("egyptus", {{"t", item("block", 0, 0, {{"style", "tower"}, {"times", {{"x", 2}, {"y", 2}}}})}});
  // Columns are numbered with x outer and y inner: (0,0), (0,1), (1,0), (1,1). Since "t" is
  // released and "b" is free, the ids run b, b1, b2, b3.
  EXPECT_EQ(items.at("b").at("position"), (nlohmann::json{{"x", 0}, {"y", 0}, {"z", 0}}));
  EXPECT_EQ(items.at("b1").at("position"), (nlohmann::json{{"x", 0}, {"y", 1}, {"z", 0}}));
  EXPECT_EQ(items.at("b2").at("position"), (nlohmann::json{{"x", 1}, {"y", 0}, {"z", 0}}));
  EXPECT_EQ(items.at("b3").at("position"), (nlohmann::json{{"x", 1}, {"y", 1}, {"z", 0}}));
  // With no z count left, "times" is removed entirely.
  EXPECT_EQ(items.at("b").at("config"), (nlohmann::json{{"style", "tower"}}));
}

TEST(TowerBlocks, SingleColumnsKeepTheirIdWithTheReducedConfiguration) {
  const nlohmann::json disappearing = {{"on", "stand"}};
  const nlohmann::json items = cleanedItems(
      "egyptus", {{"t", item("block", 1, 1, {{"style", "tower"}, {"times", {{"z", 1}}}, {"disappearing", disappearing}, {"x", 2}})}});
  // A single column keeps the id "t". A z count of 1 is dropped along with "times", the stray "x"
  // field is removed, and "disappearing" is kept.
  EXPECT_EQ(items.at("t").at("config"), (nlohmann::json{{"style", "tower"}, {"disappearing", disappearing}}));
}

struct RefusedCase {
  std::string name;
  std::string planet;
  nlohmann::json item;
  std::string reason;
};

class CleanUpRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CleanUpRefuses, NamingTheRoomAndItem) {
  Campaign campaign = oneRoom(GetParam().planet, {{"i", GetParam().item}});
  const std::vector<std::string> chain = thrownChain([&] { cleanUpDownloadedCampaign(campaign); });
  // At least a room message, an item message and a cause. Only the first and the last are checked.
  ASSERT_GE(chain.size(), 3u);
  EXPECT_EQ(chain[0], "cannot clean up room r");
  EXPECT_THAT(chain.back(), HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CleanUpRefuses,
    ::testing::Values(RefusedCase{"UnknownPlanet", "mars", item("wall", 0, 0, {{"direction", "away"}}), "no wall tiles for planet mars"},
                      RefusedCase{"NoDirection", "jail", item("wall", 0, 0, {{"times", {{"x", 2}}}}), "wall direction is missing or unknown"},
                      RefusedCase{"HugeWall", "jail", item("wall", 0, 0, {{"direction", "away"}, {"times", {{"x", 1e9}}}}),
                                  "wall tile count is not a whole number"},
                      RefusedCase{"FractionalWall", "jail", item("wall", 0, 0, {{"direction", "away"}, {"times", {{"x", 1.5}}}}),
                                  "wall tile count is not a whole number"},
                      RefusedCase{"HugeTower", "jail", item("block", 0, 0, {{"style", "tower"}, {"times", {{"x", 1e5}, {"y", 1e5}}}}),
                                  "the clean-up would create more than 1024 tower pieces in the campaign"},
                      RefusedCase{"TimesNotAnObject", "jail", item("block", 0, 0, {{"style", "tower"}, {"times", 3}}),
                                  "times is not an object"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(FreshItemId, TakesTheFirstFreeNumberedPrefix) {
  const std::set<std::string> taken{"b", "b1", "b3"};
  // Tries the bare prefix first, then appends 1, 2 and so on until a number is free. "b" and "b1"
  // are taken, so the result is b2, even though b3 exists. "pl" is free as it stands.
  EXPECT_EQ(freshItemId("b", [&](const std::string& id) { return taken.contains(id); }), "b2");
  EXPECT_EQ(freshItemId("pl", [&](const std::string& id) { return taken.contains(id); }), "pl");
}

TEST(ShortIdPrefix, KnowsTheTypesTheProgramInventsIdsFor) {
  EXPECT_EQ(shortIdPrefix("block"), "b");
  EXPECT_EQ(shortIdPrefix("ball"), "bl");
  EXPECT_EQ(shortIdPrefix("stopAutowalk"), "sa");
  // Walls have no short prefix.
  EXPECT_EQ(shortIdPrefix("wall"), std::nullopt);
}

}  // namespace
}  // namespace twinnel::world
