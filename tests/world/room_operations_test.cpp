/*
 * Tests the free functions that add, remove, move and query items in a LiveRoom. Each test checks
 * that these functions keep the room's id lookup, insertion order, progression counter and spatial
 * index in step. Items are built by the makeItem fixture from an id, a type and a box. Timers join
 * the room but never the index. Removal also ends standing relations on both sides and frees the
 * handle slot, and a later occupant of that slot must not revive old weak references. Overlap
 * queries write into a scratch that the caller owns and reuses.
 */
#include <gtest/gtest.h>

#include "room_fixtures.h"
#include "world/error.h"
#include "world/room/room_operations.h"
#include "world/room/standing.h"

namespace twinnel::world {
namespace {

using testing::makeItem;

// Each addition bumps room.progression and stamps the new item with the new value, so a gets 1 and
// b gets 2. The optional Xyz moves b's origin to (64, 0, 12) and keeps its 16x16x12 size.
TEST(RoomOperations, AddingFilesIndexesAndStampsProgression) {
  LiveRoom room;
  const ItemHandle a = addItemToRoom(room, makeItem("a", ItemType::block, {0, 0, 0, 16, 16, 12}));
  const ItemHandle b = addItemToRoom(room, makeItem("b", ItemType::block, {0, 0, 0, 16, 16, 12}), Xyz{64, 0, 12});
  EXPECT_EQ(room.find("a"), a);
  EXPECT_EQ(room.find("b"), b);
  EXPECT_EQ(room.item(b).box(), (Box{64, 0, 12, 16, 16, 12}));
  EXPECT_EQ(room.item(a).state.movedOrResizedOnProgression, 1);
  EXPECT_EQ(room.item(b).state.movedOrResizedOnProgression, 2);
  EXPECT_EQ(room.progression, 2);
  EXPECT_TRUE(room.spatialIndex().contains(a));
  EXPECT_TRUE(room.spatialIndex().contains(b));
  // itemsInOrder lists handles in the order they were added.
  EXPECT_EQ(std::vector<ItemHandle>(room.itemsInOrder().begin(), room.itemsInOrder().end()),
            (std::vector<ItemHandle>{a, b}));
}

TEST(RoomOperations, TimersAreInTheRoomButNeverInTheIndex) {
  LiveRoom room;
  // A timer has an empty box, yet it is still found by id and can be removed like any other item.
  const ItemHandle timer = addItemToRoom(room, makeItem("t", ItemType::timer, {}));
  EXPECT_EQ(room.find("t"), timer);
  EXPECT_FALSE(room.spatialIndex().contains(timer));
  removeItemFromRoom(room, timer);
  EXPECT_EQ(room.find("t"), kNoItem);
}

// The room does not check ids itself here; the duplicate is refused by the spatial index, so the
// error carries the index's message.
TEST(RoomOperations, AddingATakenIdFailsWithTheIndexMessage) {
  LiveRoom room;
  addItemToRoom(room, makeItem("a", ItemType::block, {}));
  try {
    addItemToRoom(room, makeItem("a", ItemType::block, {}));
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "Item a is already in the spatial index");
  }
}

TEST(RoomOperations, RemovingUnknownIdFails) {
  LiveRoom room;
  // Removing an id the room never held throws Error rather than doing nothing.
  EXPECT_THROW(removeItemFromRoom(room, "ghost"), Error);
}

TEST(RoomOperations, RemovalEndsStandingBothWaysAndFreesTheHandleForReuse) {
  LiveRoom room;
  // roomTime 250 is what removal copies into the rider's standingOnUntilRoomTime and the floor's
  // stoodOnUntilRoomTime, so those fields show that the removal set them.
  room.roomTime = 250;
  const ItemHandle floor = addItemToRoom(room, makeItem("floor", ItemType::floor, {0, 0, -12, 64, 64, 12}));
  const ItemHandle block = addItemToRoom(room, makeItem("block", ItemType::pushableBlock, {0, 0, 0, 16, 16, 12}));
  const ItemHandle rider = addItemToRoom(room, makeItem("rider", ItemType::zozo, {2, 2, 12, 12, 12, 12}));
  // The chain floor, block, rider makes the removed block both a rider and a support, so removal
  // has to unlink it in both directions.
  startStandingOn(room, block, floor);
  startStandingOn(room, rider, block);
  // The weak reference is taken while the block is live, to check that it resolves to null once
  // the block is gone.
  const ItemRef oldRef = room.refTo(block);

  removeItemFromRoom(room, "block");

  EXPECT_TRUE(room.item(floor).state.stoodOnBy.empty());
  EXPECT_EQ(room.item(rider).free->standingOn, kNoItem);
  EXPECT_EQ(room.item(rider).free->standingOnUntilRoomTime, 250);
  EXPECT_EQ(room.item(floor).state.stoodOnUntilRoomTime, 250);
  EXPECT_EQ(room.resolve(oldRef), nullptr) << "a weak reference must not outlive its item";
  // The rider's previousStandingOn still names the removed block, and it must resolve to null as
  // well.
  EXPECT_EQ(room.resolve(room.item(rider).free->previousStandingOn), nullptr);

  // The next addition takes the freed slot and gets the same handle number as the block.
  const ItemHandle reused = addItemToRoom(room, makeItem("other", ItemType::block, {}));
  EXPECT_EQ(reused, block);
  // The old reference still resolves to null, so a reference tells apart two occupants of the same
  // slot.
  EXPECT_EQ(room.resolve(oldRef), nullptr) << "the slot's new item is not the old one";
  // The reused slot does not keep the old item's place in the order; the new item goes last.
  EXPECT_EQ(room.itemsInOrder().back(), reused);
}

TEST(RoomOperations, SetItemPositionMovesOnlyOnChange) {
  LiveRoom room;
  const ItemHandle a = addItemToRoom(room, makeItem("a", ItemType::block, {0, 0, 0, 16, 16, 12}));
  // Setting the position the item already has leaves progression at 1. A real move bumps
  // progression to 2 and restamps the item.
  setItemPosition(room, a, {0, 0, 0});
  EXPECT_EQ(room.progression, 1);
  setItemPosition(room, a, {100, 0, 0});
  EXPECT_EQ(room.progression, 2);
  EXPECT_EQ(room.item(a).state.movedOrResizedOnProgression, 2);
  EXPECT_EQ(room.item(a).box(), (Box{100, 0, 0, 16, 16, 12}));
  Neighbourhood near;
  // A 1x1x1 probe at the new spot finds the item, which shows that the index moved with it.
  room.spatialIndex().getCuboidNeighbourhood({100, 0, 0, 1, 1, 1}, kNoItem, near);
  EXPECT_EQ(near.size(), 1u);
}

TEST(RoomOperations, OverlapQueriesFilterByBoxAndPredicate) {
  LiveRoom room;
  const ItemHandle subject = addItemToRoom(room, makeItem("s", ItemType::zozo, {0, 0, 0, 12, 12, 12}));
  // This box starts at x = 12, where the subject's 12-wide box ends. Sharing only a face is not an
  // overlap, even under the accept-all predicate.
  const ItemHandle touching = addItemToRoom(room, makeItem("touch", ItemType::block, {12, 0, 0, 16, 16, 12}));
  const ItemHandle overlapping = addItemToRoom(room, makeItem("over", ItemType::block, {6, 6, 6, 16, 16, 12}));
  // The floating text covers the subject exactly, but its type is non-colliding, so only the
  // accept-all predicate keeps it.
  const ItemHandle ghost = addItemToRoom(room, makeItem("text", ItemType::floatingText, {0, 0, 0, 12, 12, 12}));
  (void)touching;
  OverlapScratch scratch;
  // The predicate decides which overlapping items count. Here it drops every non-colliding type.
  const auto solid = [](const LiveItem& item) { return !isNonCollidingType(item.type); };
  findOverlapping(room, room.item(subject).box(), subject, solid, scratch);
  EXPECT_EQ(scratch.items, (std::vector<ItemHandle>{overlapping}));
  // The same scratch is reused, and the second query replaces its items instead of adding to them.
  findOverlapping(room, room.item(subject).box(), subject, [](const LiveItem&) { return true; }, scratch);
  EXPECT_EQ(scratch.items, (std::vector<ItemHandle>{overlapping, ghost}));
  // anyOverlapping needs only the neighbourhood part of the scratch. A box far from every item,
  // with nothing excluded, finds nothing.
  EXPECT_TRUE(anyOverlapping(room, room.item(subject).box(), subject, solid, scratch.neighbourhood));
  EXPECT_FALSE(anyOverlapping(room, {200, 200, 0, 4, 4, 4}, kNoItem, solid, scratch.neighbourhood));
}

TEST(RoomOperations, RebuildingTheIndexRestoresQueries) {
  LiveRoom room;
  const ItemHandle a = addItemToRoom(room, makeItem("a", ItemType::block, {0, 0, 0, 16, 16, 12}));
  addItemToRoom(room, makeItem("t", ItemType::timer, {}));
  // After the index is cleared, rebuilding re-adds the boxed items from the room and again leaves
  // the timer out.
  room.clearSpatialIndex();
  rebuildSpatialIndex(room);
  EXPECT_TRUE(room.spatialIndex().contains(a));
  EXPECT_FALSE(room.spatialIndex().contains(room.find("t")));
}

}  // namespace
}  // namespace twinnel::world
