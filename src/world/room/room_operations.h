#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "world/room/box_overlap.h"
#include "world/room/live_room.h"
#include "world/room/spatial_index.h"

// The operations that insert, remove and move items, keeping the room's index and standing
// relations in step, and the overlap queries every collision goes through.

namespace twinnel::world {

// Files the item under its id, moves it to `position` if given, stamps it with the next
// progression and indexes it (timers never are). Fails with the index's message when the id
// is already in the room.
ItemHandle addItemToRoom(LiveRoom& room, LiveItem item, const std::optional<Xyz>& position = std::nullopt);

// Ends every standing relation the item takes part in, then takes it out of the room and its
// index. Returns the item as it was last.
LiveItem removeItemFromRoom(LiveRoom& room, ItemHandle handle);
// Fails with "Item " + id + " is not in the room" when there is none.
LiveItem removeItemFromRoom(LiveRoom& room, std::string_view itemId);

// Moves the item when the position differs in any component, stamping the next progression.
void setItemPosition(LiveRoom& room, ItemHandle handle, const Xyz& position);

// Puts every item of the room (but timers) into a fresh index, as after restoring a save.
void rebuildSpatialIndex(LiveRoom& room);

// Memory reused from query to query: once grown to the room's size, queries allocate nothing.
struct OverlapScratch {
  Neighbourhood neighbourhood;
  std::vector<ItemHandle> items;
};

// Every item (but `excluded`) whose box overlaps `box` and that `matches`, in handle order,
// into scratch.items.
template <typename Predicate>
void findOverlapping(const LiveRoom& room, const Box& box, ItemHandle excluded, Predicate&& matches,
                     OverlapScratch& scratch) {
  scratch.items.clear();
  room.spatialIndex().getCuboidNeighbourhood(box, excluded, scratch.neighbourhood);
  for (const ItemHandle handle : scratch.neighbourhood) {
    const LiveItem& other = room.item(handle);
    if (boxesOverlap(box, other.box()) && matches(other)) scratch.items.push_back(handle);
  }
}

// Whether any such item exists; stops at the first.
template <typename Predicate>
bool anyOverlapping(const LiveRoom& room, const Box& box, ItemHandle excluded, Predicate&& matches,
                    Neighbourhood& scratch) {
  room.spatialIndex().getCuboidNeighbourhood(box, excluded, scratch);
  for (const ItemHandle handle : scratch) {
    const LiveItem& other = room.item(handle);
    if (boxesOverlap(box, other.box()) && matches(other)) return true;
  }
  return false;
}

}  // namespace twinnel::world
