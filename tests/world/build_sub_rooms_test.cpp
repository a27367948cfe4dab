/*
 * Tests the sub-room helpers on RoomDescription values and what buildRoom derives from sub-rooms
 * and wall corners. subRoomOf picks the sub-room whose floor area holds a block position, or the
 * nearest by distanceToFloorArea, and throws Error for an empty map; subRoomOfFine does the same
 * for pixel positions; isInSubRoom tests membership, treating "*" as the whole room. In built
 * rooms each sub-room's above and below rooms become portal items, and a corner between two
 * doorways gets a shadow-casting blocker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_fixtures.h"
#include "world/build/sub_room_membership.h"
#include "world/error.h"

namespace twinnel::world {
namespace {

using testing::build;
using testing::describedItem;
using testing::roomWith;

// Only the floor area is set; the other fields stay empty.
SubRoom subRoomOver(Xy from, Xy to) { return SubRoom{std::nullopt, FloorArea{from, to}, {}, {}, {}}; }

RoomDescription roomWithSubRooms(SubRooms subRooms) {
  RoomDescription room;
  room.id = "splitroom";
  room.meta = RoomMeta{std::move(subRooms), {}, {}};
  return room;
}

// Left and right halves with a gap of four blocks between them.
RoomDescription twoHalves() {
  // Both halves span y 0 to 8; along x, left covers 0 to 4 and right 8 to 12.
  return roomWithSubRooms({{"left", subRoomOver({0, 0}, {4, 8})}, {"right", subRoomOver({8, 0}, {12, 8})}});
}

struct SubRoomCase {
  const char* name;
  Xy blockPosition;
  const char* expected;
};

class SubRoomOfPosition : public ::testing::TestWithParam<SubRoomCase> {};

// Outside both areas the nearer wins by distanceToFloorArea: at x = 6 left is 3 blocks off (past
// its exclusive edge at 4) and right 2; at (9, 20) left is 6 + 13 and right 13; at (−3, −3) left
// is 3 + 3 and right 11 + 3.
TEST_P(SubRoomOfPosition, PicksTheHoldingOrNearestSubRoom) {
  EXPECT_EQ(subRoomOf(twoHalves(), GetParam().blockPosition), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    BuildSubRooms, SubRoomOfPosition,
    ::testing::Values(SubRoomCase{"insideLeft", {1, 1}, "left"}, SubRoomCase{"insideRight", {8, 7.5}, "right"},
                      // `to` is exclusive and a position on it counts one block out.
                      SubRoomCase{"onLeftsFarEdge", {4, 1}, "left"},
                      SubRoomCase{"nearerTheRight", {6, 1}, "right"},
                      // 2.5 blocks from both: the first in the map's order wins.
                      SubRoomCase{"equallyFar", {5.5, 1}, "left"},
                      SubRoomCase{"beyondBothAlongY", {9, 20}, "right"},
                      SubRoomCase{"beforeBoth", {-3, -3}, "left"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(BuildSubRooms, WholeRoomFormsAreOneSubRoom) {
  RoomDescription plain;
  plain.id = "plain";
  // A room without meta has the one sub-room "*", which holds every position under any name.
  EXPECT_EQ(subRoomOf(plain, {3, 3}), "*");
  EXPECT_TRUE(isInSubRoom(plain, "left", {30, 30}));

  // A map holding only "*" acts the same.
  const RoomDescription whole = roomWithSubRooms({{"*", SubRoom{}}});
  EXPECT_EQ(subRoomOf(whole, {3, 3}), "*");
  EXPECT_TRUE(isInSubRoom(whole, "anything", {-5, 0}));
}

TEST(BuildSubRooms, MembershipUsesTheFloorArea) {
  const RoomDescription room = twoHalves();
  EXPECT_TRUE(isInSubRoom(room, "left", {0, 0}));
  // 3.875 is the last eighth of a block before the exclusive edge at 4.
  EXPECT_TRUE(isInSubRoom(room, "left", {3.875, 7.875}));
  EXPECT_FALSE(isInSubRoom(room, "left", {4, 0})) << "`to` is exclusive";
  EXPECT_FALSE(isInSubRoom(room, "left", {-0.125, 0}));
  // "*" holds every position even in a room with named sub-rooms.
  EXPECT_TRUE(isInSubRoom(room, "*", {100, 100}));
  EXPECT_FALSE(isInSubRoom(room, "middle", {1, 1})) << "a sub-room the room lacks holds nothing";
}

TEST(BuildSubRooms, DistanceCountsBlocksOutsideAlongEachAxis) {
  const FloorArea area{{2, 2}, {4, 4}};
  // A point inside counts 0; a point on the exclusive `to` edge is one block out, a point 2 before
  // `from` is 2 out, and (5, 0) is 2 out along x plus 2 along y, so the axes add.
  EXPECT_EQ(distanceToFloorArea(area, {3, 3}), 0);
  EXPECT_EQ(distanceToFloorArea(area, {4, 3}), 1);
  EXPECT_EQ(distanceToFloorArea(area, {0, 3}), 2);
  EXPECT_EQ(distanceToFloorArea(area, {5, 0}), 4);
}

TEST(BuildSubRooms, FinePositionsAreInPixels) {
  // 144 pixels is block 9, in the right half; 48 is block 3, in the left.
  EXPECT_EQ(subRoomOfFine(twoHalves(), {16 * 9, 16}), "right");
  EXPECT_EQ(subRoomOfFine(twoHalves(), {16 * 3, 16}), "left");
}

TEST(BuildSubRooms, AnEmptySubRoomMapIsAnError) {
  try {
    subRoomOf(roomWithSubRooms({}), {1, 2.5});
    FAIL() << "expected a failure";
  } catch (const Error& error) {
    // The message names the room id and the position as JSON.
    EXPECT_EQ(error.message(), "item not found in any subroom of splitroom\n{\"x\":1,\"y\":2.5}\n{}");
  }
}

struct ExpectedPortal {
  std::string id;
  Box box;
  std::string toRoom;
  Xyz relativePoint;
  bool renders;
};

std::vector<ExpectedPortal> verticalPortalsOf(const LiveRoom& room) {
  std::vector<ExpectedPortal> portals;
  for (const ItemHandle handle : room.itemsInOrder()) {
    const LiveItem& item = room.item(handle);
    // Only vertical portals, whose ids start with portal/toRoom, are collected, and each must have
    // fixedZIndex −2.
    if (!item.id.starts_with("portal/toRoom")) continue;
    const auto& portal = std::get<PortalPayload>(item.payload);
    // A portal with no toRoom reads as an empty string and an unset renders flag as true, so the
    // expectations compare plain values.
    portals.push_back({item.id, item.box(), portal.toRoom.value_or(""), portal.relativePoint, item.renders.value_or(true)});
    EXPECT_EQ(item.fixedZIndex, -2) << item.id;
  }
  return portals;
}

void expectPortals(const LiveRoom& room, const std::vector<ExpectedPortal>& expected) {
  const std::vector<ExpectedPortal> actual = verticalPortalsOf(room);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].id, expected[i].id);
    EXPECT_EQ(actual[i].box, expected[i].box) << expected[i].id;
    EXPECT_EQ(actual[i].toRoom, expected[i].toRoom) << expected[i].id;
    EXPECT_EQ(actual[i].relativePoint, expected[i].relativePoint) << expected[i].id;
    EXPECT_EQ(actual[i].renders, expected[i].renders) << expected[i].id;
  }
}

TEST(BuildSubRooms, TheWholeRoomFormSpansTheFloorBelowBeforeAbove) {
  nlohmann::json room = roomWith({});
  room["meta"] = {{"subRooms", {{"*", {{"above", {{"room", "upstairs"}}}, {"below", {{"room", "cellar"}}}}}}}};
  // The 4 × 4 room spans 64 pixels each way: the below portal lies under the floor at z −24 and
  // the above one at z 120, each 12 thick, with the relative point at the area's centre, raised 24
  // below and lowered 12 above; only the above one renders.
  expectPortals(build(room), {
                                 {"portal/toRoomBelow/*", {0, 0, -24, 64, 64, 12}, "cellar", {32, 32, 24}, false},
                                 {"portal/toRoomAbove/*", {0, 0, 120, 64, 64, 12}, "upstairs", {32, 32, -12}, true},
                             });
  // Besides coming below-then-above, the sub-room portals lead the whole item order.
  EXPECT_EQ(build(room).itemsInOrder().front(), build(room).find("portal/toRoomBelow/*"))
      << "sub-room portals come first";
}

TEST(BuildSubRooms, NamedSubRoomsUseTheirAreaAndTheRoomHeight) {
  nlohmann::json room = roomWith({});
  room["height"] = 6;
  room["meta"] = {{"subRooms",
                   {{"left", {{"physicalPosition", {{"from", {{"x", 0}, {"y", 0}}}, {"to", {{"x", 2}, {"y", 4}}}}},
                              {"above", {{"room", "loft"}, {"subRoom", "right"}}}}},
                    {"right", {{"physicalPosition", {{"from", {{"x", 2}, {"y", 0}}}, {"to", {{"x", 4}, {"y", 4}}}}},
                               {"below", {{"room", "cellar"}}}}}}}};
  // Height 6 puts the above portal at z 72, 6 × 12; each named half is 2 blocks, 32 pixels, wide,
  // so the relative point sits 16 in along x and 32 along y.
  expectPortals(build(room), {
                                 {"portal/toRoomAbove/left", {0, 0, 72, 32, 64, 12}, "loft", {16, 32, -12}, true},
                                 {"portal/toRoomBelow/right", {32, 0, -24, 32, 64, 12}, "cellar", {16, 32, 24}, false},
                             });
}

TEST(BuildSubRooms, RoomsWithoutSubRoomsGetNoVerticalPortals) {
  EXPECT_TRUE(verticalPortalsOf(build(roomWith({}))).empty());
}

// Walls of two tiles on the right (x = 0) and towards (y = 0) sides meeting at the origin, each
// with a door adjoining its far end: the corner casts the shadow the missing wall would.
nlohmann::json cornerRoom() {
  // Each wall is two tiles, so each door meets its wall's far end at block 2.
  const nlohmann::json tiles = {"plain", "plain"};
  nlohmann::json items;
  items["wallRight"] = describedItem("wall", 0, 0, 0, {{"direction", "right"}, {"tiles", tiles}});
  items["wallTowards"] = describedItem("wall", 0, 0, 0, {{"direction", "towards"}, {"tiles", tiles}});
  items["doorRight"] = describedItem("door", 0, 2, 0, {{"direction", "right"}, {"toRoom", "east"}});
  items["doorTowards"] = describedItem("door", 2, 0, 0, {{"direction", "towards"}, {"toRoom", "south"}});
  return roomWith(items);
}

TEST(BuildSubRooms, ACornerBetweenTwoDoorwaysGetsAShadowCaster) {
  const LiveRoom room = build(cornerRoom());
  const ItemHandle handle = room.find("extraCornerShadow-0,0");
  ASSERT_NE(handle, kNoItem);
  const LiveItem& caster = room.item(handle);
  EXPECT_EQ(caster.type, ItemType::blocker);
  // The caster is a 12-pixel cube just outside the corner at the origin, in negative x and y.
  EXPECT_EQ(caster.box(), (Box{-12, -12, 0, 12, 12, 12}));
  EXPECT_EQ(caster.fixedZIndex, -2);
  ASSERT_TRUE(caster.shadowCastTexture);
  EXPECT_EQ(caster.shadowCastTexture->id, "shadow.wallCorner");
  // The hint directions point out of the room along both walls.
  EXPECT_EQ(caster.hintShadowDirections, (std::vector<Xyz>{{-1, 0, 0}, {0, -1, 0}}));
}

TEST(BuildSubRooms, NoCasterWhereAWallCoversTheOutsideCell) {
  nlohmann::json room = cornerRoom();
  // A wall at block (−1, −1) occupies the cell outside the corner, so no caster is made.
  room["items"]["outside"] = describedItem("wall", -1, -1, 0, {{"direction", "towards"}, {"tiles", {"plain"}}});
  EXPECT_EQ(build(room).find("extraCornerShadow-0,0"), kNoItem);
}

TEST(BuildSubRooms, NoCasterWithoutADoorBesideTheWall) {
  nlohmann::json room = cornerRoom();
  // With the towards door gone the corner gets no caster, though the right-side door remains.
  room["items"].erase("doorTowards");
  EXPECT_EQ(build(room).find("extraCornerShadow-0,0"), kNoItem);
}

}  // namespace
}  // namespace twinnel::world
