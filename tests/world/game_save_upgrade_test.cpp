/*
 * Tests that upgradeSavedRoom rewrites, in place, a room JSON saved in an older form into the
 * current form. The fixture builds one older room with a block, wall, monster, conveyor, blocker
 * and floor, plus a stored room description. SetUp upgrades it, and each test checks one rewrite:
 * progression counters, boxes built from position and aabb, direction names turned into unit
 * vectors, wall times turned into tiles, and the floor's widened sides and footprint. Other tests
 * check that a second upgrade changes nothing, and that a failure names the item and keeps the
 * underlying error as its cause.
 */
#include <gtest/gtest.h>

#include "world/error.h"
#include "world/game/save_upgrade.h"

namespace twinnel::world {
namespace {

using Json = nlohmann::json;

// The unit vectors the upgrade should write in place of direction names: left is +x, right is -x,
// away is +y and towards is -y.
const Json kAway = {{"x", 0}, {"y", 1}, {"z", 0}};
const Json kLeft = {{"x", 1}, {"y", 0}, {"z", 0}};
const Json kRight = {{"x", -1}, {"y", 0}, {"z", 0}};
const Json kTowards = {{"x", 0}, {"y", -1}, {"z", 0}};

// Builds the JSON box the upgrade writes into state.box, with corner x,y,z and sizes xd,yd,zd.
Json box(double x, double y, double z, double xd, double yd, double zd) {
  return {{"x", x}, {"y", y}, {"z", z}, {"xd", xd}, {"yd", yd}, {"zd", zd}};
}

// Sets both id and type to the type, so the key an item is stored under in the items map can
// differ from its id, as it does for "corner".
Json savedItem(const std::string& type, Json config, Json state) {
  return {{"id", type}, {"type", type}, {"config", std::move(config)}, {"state", std::move(state)}};
}

// A room as an earlier version saved it.
Json olderRoom() {
  Json items = Json::object();
  // Older block form: the corner is in state.position and the size is in an item-level aabb, which
  // the upgrade merges into box {16,32,0,16,16,12}.
  items["block"] = savedItem("block", {{"style", "organic"}}, {{"position", {{"x", 16}, {"y", 32}, {"z", 0}}}});
  items["block"]["aabb"] = {{"x", 16}, {"y", 16}, {"z", 12}};
  // A `left` wall along y, starting two blocks in.
  items["wall"] = savedItem("wall", {{"direction", "left"}, {"times", {{"y", 3}}}}, {{"box", box(64, 32, 0, 16, 48, 9999)}});
  // startDirection is still a name here; the upgrade should turn it into kTowards.
  items["monster"] = savedItem("monster", {{"which", "dalek"}, {"startDirection", "towards"}}, {{"box", box(0, 0, 0, 12, 12, 12)}});
  // The conveyor carries its direction name in both config and state, so both places must be
  // converted.
  items["conveyor"] = savedItem("conveyor", {{"direction", "away"}}, {{"box", box(0, 0, 0, 16, 16, 12)}, {"direction", "away"}});
  // The hint directions sit on the item itself, outside config and state, and the upgrade must
  // convert them there too.
  items["corner"] = savedItem("blocker", Json::object(), {{"box", box(0, 0, 0, 12, 12, 12)}});
  items["corner"]["hintShadowDirections"] = {"right", "towards"};
  // Widened by half a block on the right (start moved) and on the away side (longer).
  items["floor"] = savedItem("floor",
                             {{"floorType", "standable"},
                              {"naturalFootprint", {{"position", {{"x", 0}, {"y", 0}, {"z", -36}}},
                                                    {"aabb", {{"x", 64}, {"y", 64}, {"z", 36}}}}}},
                             {{"box", box(-8, 0, -36, 72, 72, 36)}});
  // The stored description places its wall by grid position (4,1,0) rather than by a box, with
  // times y 2, and the upgrade retiles it as well.
  const Json description = {
      {"id", "older"},
      {"planet", "safari"},
      {"items", {{"wall", {{"type", "wall"}, {"position", {{"x", 4}, {"y", 1}, {"z", 0}}},
                           {"config", {{"direction", "left"}, {"times", {{"y", 2}}}}}}}}}};
  // The saved room has no progression key; the upgrade adds it.
  return {{"id", "older"}, {"planet", "safari"}, {"roomJson", description}, {"items", items}};
}

// SetUp runs before each test, so every test gets its own freshly upgraded copy of the older room.
class GameSaveUpgrade : public ::testing::Test {
 protected:
  void SetUp() override {
    room = olderRoom();
    // The upgrade works in place on the Json it is given; its return value, if any, is not used.
    upgradeSavedRoom(room);
  }
  // at() throws on a missing key, so a missing item fails the test instead of silently creating an
  // empty entry.
  const Json& itemAt(const char* id) const { return room.at("items").at(id); }
  Json room;
};

TEST_F(GameSaveUpgrade, GivesTheRoomItsProgression) { EXPECT_EQ(room.at("progression"), 0); }

TEST_F(GameSaveUpgrade, MakesTheBoxFromPositionAndAabb) {
  const Json& block = itemAt("block");
  // The box is the old position {16,32,0} followed by the old aabb sizes {16,16,12}.
  EXPECT_EQ(block.at("state").at("box"), box(16, 32, 0, 16, 16, 12));
  EXPECT_FALSE(block.at("state").contains("position"));
  EXPECT_FALSE(block.contains("aabb"));
}

TEST_F(GameSaveUpgrade, StampsEveryItemWithProgressionZero) {
  for (const auto& [id, upgraded] : room.at("items").items()) {
    // Streaming the id names which item failed, because the loop covers every item.
    EXPECT_EQ(upgraded.at("state").at("movedOrResizedOnProgression"), 0) << id;
  }
}

TEST_F(GameSaveUpgrade, TurnsDirectionNamesIntoVectors) {
  EXPECT_EQ(itemAt("wall").at("config").at("direction"), kLeft);
  EXPECT_EQ(itemAt("monster").at("config").at("startDirection"), kTowards);
  EXPECT_EQ(itemAt("conveyor").at("config").at("direction"), kAway);
  EXPECT_EQ(itemAt("conveyor").at("state").at("direction"), kAway);
  // The list is converted element by element and keeps its order: right, then towards.
  EXPECT_EQ(itemAt("corner").at("hintShadowDirections"), (Json{kRight, kTowards}));
}

// With sixteen units per block, yd 48 covers three tiles, so the wall takes cycle entries 2 to 4.
TEST_F(GameSaveUpgrade, RetilesLiveWallsFromTheirBoxAlongTheWall) {
  // Safari's cycle is wall, shield, wall, window, window, wall, shield; the box starts at y 2.
  EXPECT_EQ(itemAt("wall").at("config").at("tiles"), (Json{"wall", "window", "window"}));
  // The old times field is removed once tiles replaces it.
  EXPECT_FALSE(itemAt("wall").at("config").contains("times"));
}

TEST_F(GameSaveUpgrade, RetilesTheDescriptionsWalls) {
  const Json& wall = room.at("roomJson").at("items").at("wall");
  // The description wall starts at grid y 1 and has times y 2, so it takes cycle entries 1 and 2:
  // shield, then wall.
  EXPECT_EQ(wall.at("config").at("tiles"), (Json{"shield", "wall"}));
  EXPECT_FALSE(wall.at("config").contains("times"));
}

TEST_F(GameSaveUpgrade, ReadsTheFloorsWidenedSidesFromItsBox) {
  // Footprint x runs 0..64 and box x runs -8..64, so the -x side (right) grew; footprint y runs
  // 0..64 and box y runs 0..72, so the +y side (away) grew.
  EXPECT_EQ(itemAt("floor").at("config").at("doorExpandedSides"), (Json{kRight, kAway}));
}

TEST_F(GameSaveUpgrade, WritesTheFloorsNaturalFootprintAsABox) {
  // The older footprint, a position plus an aabb, becomes one box with the same corner and sizes.
  EXPECT_EQ(itemAt("floor").at("config").at("naturalFootprint"), box(0, 0, -36, 64, 64, 36));
}

// This room has no roomJson and no progression, and upgrading it still succeeds.
TEST(GameSaveUpgradeOfAFloor, ReadsWidenedSidesFromAFootprintAlreadyInTheCurrentForm) {
  Json floor = savedItem("floor", {{"floorType", "standable"}, {"naturalFootprint", box(0, 0, -36, 64, 64, 36)}},
                         {{"box", box(0, -8, -36, 72, 80, 36)}});
  Json room = {{"id", "current"}, {"planet", "safari"}, {"items", {{"floor", floor}}}};
  upgradeSavedRoom(room);
  // Footprint 0..64 on both axes against box x 0..72 and y -8..72: +x grew (left), -y grew
  // (towards) and +y grew (away).
  EXPECT_EQ(room.at("items").at("floor").at("config").at("doorExpandedSides"), (Json{kLeft, kTowards, kAway}));
}

TEST_F(GameSaveUpgrade, LeavesARoomInTheCurrentFormAsItIs) {
  // Upgrading an already upgraded room must give an identical document.
  Json again = room;
  upgradeSavedRoom(again);
  EXPECT_EQ(again, room);
}

TEST(GameSaveUpgradeFailure, NamesTheItemItCannotUpgrade) {
  Json room = olderRoom();
  room["items"]["monster"]["config"]["startDirection"] = "sideways";
  try {
    upgradeSavedRoom(room);
    FAIL() << "expected a failure";
  } catch (const Error& error) {
    // The outer error names the item by its key in the items map, and the lower-level error that
    // stopped it is kept as the cause.
    EXPECT_EQ(error.message(), "cannot bring item monster to the current form");
    // ASSERT stops the test before cause() is dereferenced if it is empty.
    ASSERT_TRUE(error.cause());
    EXPECT_EQ(error.cause()->message(), "unknown direction sideways");
  }
}

}  // namespace
}  // namespace twinnel::world
