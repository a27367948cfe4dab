/*
 * Round-trips a built room. The fixture builds the described room as a new game, writes it with
 * toJson, dumps and reparses the text, and reads it back with liveRoomFromJson. Tests compare the
 * two live rooms item by item and check the written JSON. References are written as item ids, and
 * on reading the support, rider and reference links are resolved from them. The spatial index is
 * not written and is rebuilt on reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "build_fixtures.h"
#include "world/catalogue/config_json.h"
#include "world/room/room_json.h"
#include "world/room/spatial_index.h"

namespace twinnel::world {
namespace {

using nlohmann::json;
using testing::build;
using testing::describedItem;
using testing::roomWith;

// The pushable block is placed so that it stands on something once built; meta is an extra room
// field that must come back unchanged.
json describedRoom() {
  json items;
  const json tiles = {"plain", "plain", "plain", "plain"};
  items["wallLeft"] = describedItem("wall", 0, 0, 0, {{"direction", "left"}, {"tiles", tiles}});
  items["wallRight"] = describedItem("wall", 0, 0, 0, {{"direction", "right"}, {"tiles", tiles}});
  items["doorAway"] = describedItem("door", 1, 4, 0, {{"direction", "away"}, {"toRoom", "elsewhere"}});
  items["block"] = describedItem("block", 3, 3, 0, {{"style", "organic"}});
  items["monster"] =
      describedItem("monster", 2, 0, 0, {{"which", "dalek"}, {"activated", "on"}, {"movement", "back-forth"}});
  items["push"] = describedItem("pushableBlock", 0, 2, 0);
  items["zozo"] = describedItem("player", 3, 1, 0, {{"which", "zozo"}});
  json room = roomWith(std::move(items));
  room["meta"] = {{"note", "kept"}};
  return room;
}

// Characters are built only into the rooms of a new game.
BuildInputs newGame() {
  BuildInputs inputs;
  inputs.newGame = true;
  return inputs;
}

std::vector<std::string> idsInOrder(const LiveRoom& room) {
  std::vector<std::string> ids;
  for (const ItemHandle handle : room.itemsInOrder()) ids.push_back(room.item(handle).id);
  return ids;
}

const LiveItem& itemNamed(const LiveRoom& room, const std::string& id) {
  const ItemHandle handle = room.find(id);
  EXPECT_NE(handle, kNoItem) << id;
  return room.item(handle);
}

std::string supportOf(const LiveRoom& room, const LiveItem& item) {
  // Gives an empty string for fixed items and for free items on nothing, so both compare alike.
  if (!item.free || item.free->standingOn == kNoItem) return "";
  return room.item(item.free->standingOn).id;
}

std::vector<std::string> ridersOf(const LiveRoom& room, const LiveItem& item) {
  std::vector<std::string> riders;
  // stoodOnBy order is kept, so comparing the vectors also checks rider order.
  for (const ItemHandle rider : item.state.stoodOnBy) riders.push_back(room.item(rider).id);
  return riders;
}

class RoomJsonTest : public ::testing::Test {
 protected:
  // Fields initialise in declaration order: written comes from original, and restored from
  // written. Dumping and reparsing makes the test cover what survives text, where a non-finite
  // number becomes null.
  LiveRoom original = build(describedRoom(), newGame());
  json written = toJson(original);
  std::shared_ptr<LiveRoom> restored = liveRoomFromJson(json::parse(written.dump()));
};

TEST_F(RoomJsonTest, KeepsTheItemsInInsertionOrder) {
  EXPECT_EQ(idsInOrder(*restored), idsInOrder(original));
  // Shows that the new-game build placed the character, so the order check includes it.
  EXPECT_NE(original.find("zozo"), kNoItem);
}

TEST_F(RoomJsonTest, KeepsBoxesTypesAndCommonState) {
  for (const ItemHandle handle : original.itemsInOrder()) {
    const LiveItem& before = original.item(handle);
    const LiveItem& after = itemNamed(*restored, before.id);
    EXPECT_EQ(after.type, before.type) << before.id;
    EXPECT_EQ(after.box(), before.box()) << before.id;
    EXPECT_EQ(after.jsonItemId, before.jsonItemId) << before.id;
    EXPECT_EQ(after.state.vels, before.state.vels) << before.id;
    EXPECT_EQ(after.state.stoodOnByFixedEmpty, before.state.stoodOnByFixedEmpty) << before.id;
    EXPECT_EQ(after.free.has_value(), before.free.has_value()) << before.id;
    // index() compares which payload alternative is held, not its contents.
    EXPECT_EQ(after.payload.index(), before.payload.index()) << before.id;
  }
}

TEST_F(RoomJsonTest, RestoresStandingOnBothSides) {
  const LiveItem& push = itemNamed(original, "push");
  // Makes sure a support exists, otherwise the loop below would compare only empty strings.
  ASSERT_FALSE(supportOf(original, push).empty());
  for (const ItemHandle handle : original.itemsInOrder()) {
    const LiveItem& before = original.item(handle);
    const LiveItem& after = itemNamed(*restored, before.id);
    EXPECT_EQ(supportOf(*restored, after), supportOf(original, before)) << before.id;
    EXPECT_EQ(ridersOf(*restored, after), ridersOf(original, before)) << before.id;
  }
}

// Only the number JSON could not hold changes: it was null and is now 0.
TEST_F(RoomJsonTest, WritesTheSameJsonAgain) {
  json expected = written;
  // The monster's non-finite time was written as null, read as 0 and then written as 0, which is
  // the one difference.
  expected["items"]["monster"]["state"]["timeOfLastDirectionChange"] = 0;
  EXPECT_EQ(toJson(*restored), expected);
}

TEST_F(RoomJsonTest, WritesANonFiniteNumberAsNullAndReadsItAsZero) {
  const json& field = written["items"]["monster"]["state"]["timeOfLastDirectionChange"];
  EXPECT_TRUE(field.is_null());
  const auto* monster = std::get_if<MonsterPayload>(&itemNamed(*restored, "monster").payload);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->timeOfLastDirectionChange, 0);
}

TEST_F(RoomJsonTest, CarriesTheDescriptionAndRoomFieldsAsTheyAre) {
  ASSERT_NE(restored->roomJson, nullptr);
  // The description the room was built from is kept both in the restored room and under the
  // "roomJson" key.
  EXPECT_EQ(*restored->roomJson, describedRoom());
  EXPECT_EQ(written["roomJson"], describedRoom());
  EXPECT_EQ(restored->meta, describedRoom()["meta"]);
  EXPECT_EQ(restored->id, original.id);
  EXPECT_EQ(restored->planet, original.planet);
  EXPECT_EQ(restored->progression, original.progression);
}

TEST_F(RoomJsonTest, WritesDirectionsAsVectorsAndIdsForReferences) {
  // A wall facing left is written as the vector {1,0,0}, not as a name.
  EXPECT_EQ(written["items"]["wallLeft"]["config"]["direction"], json({{"x", 1}, {"y", 0}, {"z", 0}}));
  EXPECT_EQ(toJson(itemNamed(*restored, "wallLeft").config), toJson(itemNamed(original, "wallLeft").config));
  EXPECT_TRUE(written["items"]["monster"]["state"]["vels"].contains("walking"));
  // Standing is written on both sides, by id: the support's stoodOnBy lists "push", and push's
  // standingOnItemId names the support.
  const json& riders = written["items"].at(supportOf(original, itemNamed(original, "push")))["state"]["stoodOnBy"];
  EXPECT_NE(std::find(riders.begin(), riders.end(), json("push")), riders.end());
  EXPECT_EQ(written["items"]["push"]["state"]["standingOnItemId"], supportOf(original, itemNamed(original, "push")));
  EXPECT_FALSE(written.contains("spatialIndex"));
}

TEST_F(RoomJsonTest, RebuildsTheSpatialIndex) {
  const ItemHandle push = restored->find("push");
  Neighbourhood around;
  // Finding push among the items near its own box shows the index was rebuilt on reading, since it
  // is not written.
  restored->spatialIndex().getCuboidNeighbourhood(restored->item(push).box(), kNoItem, around);
  bool found = false;
  for (const ItemHandle handle : around) found = found || handle == push;
  EXPECT_TRUE(found);
}

TEST(RoomJson, ResolvesReferencesMadeDuringPlay) {
  LiveRoom room = build(describedRoom(), newGame());
  LiveItem& push = room.item(room.find("push"));
  push.state.expires = 500;
  // References are taken after the build with refTo. After the round trip, resolve must lead back
  // to the same items by id, including the floor that the build adds.
  push.state.actedOnAt.by = {room.refTo(room.find("zozo"))};
  push.free->previousStandingOn = room.refTo(room.find("block"));
  push.free->latentMovement.push_back({10, 20, {1, 0, 0}, room.refTo(room.find("floor"))});

  const auto restored = liveRoomFromJson(toJson(room));
  const LiveItem& read = itemNamed(*restored, "push");
  EXPECT_EQ(read.state.expires, 500);
  ASSERT_EQ(read.state.actedOnAt.by.size(), 1u);
  EXPECT_EQ(restored->resolve(read.state.actedOnAt.by[0])->id, "zozo");
  EXPECT_EQ(restored->resolve(read.free->previousStandingOn)->id, "block");
  ASSERT_EQ(read.free->latentMovement.size(), 1u);
  EXPECT_EQ(read.free->latentMovement[0].velocity, (Xyz{1, 0, 0}));
  EXPECT_EQ(restored->resolve(read.free->latentMovement[0].fromStandingOn)->id, "floor");
}

TEST(RoomJson, RestoresKeyOrderWithoutAnItemOrder) {
  json written = toJson(build(describedRoom(), newGame()));
  // Without itemOrder, items come back in the order of the items object's keys; nlohmann::json
  // keeps object keys sorted.
  written.erase("itemOrder");
  const auto restored = liveRoomFromJson(written);
  std::vector<std::string> keys;
  for (const auto& [id, item] : written["items"].items()) keys.push_back(id);
  EXPECT_EQ(idsInOrder(*restored), keys);
}

}  // namespace
}  // namespace twinnel::world
