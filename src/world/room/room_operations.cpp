/*
 * Keeps a room's item store, its spatial index and its standing relations consistent as items are
 * added, removed, moved or reindexed. Every add and every real move bumps the room's progression
 * counter and stamps the item with the new value. Removal first unhooks the item from its support
 * and from its riders, so that no standing relation still refers to it. Timers are stored like
 * other items but never enter the index.
 */
#include "world/room/room_operations.h"

#include <string>

#include "world/error.h"
#include "world/geometry/boxes.h"
#include "world/room/standing.h"
#include "world/room/type_rules.h"

namespace twinnel::world {

namespace {

// Each index call in this file (add, remove, move, rebuild) is guarded by this test, so a timer
// never reaches the grid.
constexpr bool isIndexed(ItemType type) { return type != ItemType::timer; }

void stampProgression(LiveRoom& room, LiveItem& item) {
  // Pre-increment: the room counter moves first, so each add or move here gets a larger stamp than
  // the one before it.
  item.state.movedOrResizedOnProgression = static_cast<double>(++room.progression);
}

}  // namespace

ItemHandle addItemToRoom(LiveRoom& room, LiveItem item, const std::optional<Xyz>& position) {
  // Checked before anything changes, so a duplicate id leaves the room, its progression and the
  // index as they were.
  if (room.find(item.id) != kNoItem) throw Error("Item " + item.id + " is already in the spatial index");
  if (position) item.state.box = boxMovedTo(*position, item.state.box);
  stampProgression(room, item);
  // The item has been moved from by this point; it is read back through the handle from the store.
  const ItemHandle handle = room.store(std::move(item));
  const LiveItem& stored = room.item(handle);
  if (isIndexed(stored.type)) room.spatialIndex().addItem(handle, stored.box(), stored.id);
  return handle;
}

LiveItem removeItemFromRoom(LiveRoom& room, ItemHandle handle) {
  LiveItem& item = room.item(handle);
  // Only free items carry the standing fields, so only they can have a support to leave.
  if (item.free) stopStandingOn(room, handle);
  // Each rider leaves the set as it stops standing.
  while (!item.state.stoodOnBy.empty()) stopStandingOn(room, item.state.stoodOnBy.back());
  // Leaves the index before release, while the handle still names the item and its id is readable.
  if (isIndexed(item.type)) room.spatialIndex().removeItem(handle, item.id);
  return room.release(handle);
}

LiveItem removeItemFromRoom(LiveRoom& room, std::string_view itemId) {
  const ItemHandle handle = room.find(itemId);
  if (handle == kNoItem) throw Error("Item " + std::string(itemId) + " is not in the room");
  return removeItemFromRoom(room, handle);
}

void setItemPosition(LiveRoom& room, ItemHandle handle, const Xyz& position) {
  LiveItem& item = room.item(handle);
  // An unchanged position neither restamps the item nor touches the index.
  if (boxPosition(item.box()) == position) return;
  item.state.box = boxMovedTo(position, item.state.box);
  stampProgression(room, item);
  if (isIndexed(item.type)) room.spatialIndex().updateItemSpatialIndex(handle, item.box());
}

void rebuildSpatialIndex(LiveRoom& room) {
  // Starting from an empty index keeps addItem's duplicate check from failing on items that were
  // already indexed.
  room.clearSpatialIndex();
  for (const ItemHandle handle : room.itemsInOrder()) {
    const LiveItem& item = room.item(handle);
    if (isIndexed(item.type)) room.spatialIndex().addItem(handle, item.box(), item.id);
  }
}

}  // namespace twinnel::world
