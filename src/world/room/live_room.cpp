/*
 * Stores items in slots indexed by handle, with a generation counter per slot, an id index, an
 * insertion-order list and a min-heap of free slots. store and release keep all four in step.
 */
#include "world/room/live_room.h"

#include <algorithm>

namespace twinnel::world {

ItemHandle LiveRoom::find(std::string_view itemId) const {
  const auto found = byId_.find(itemId);
  return found == byId_.end() ? kNoItem : found->second;
}

ItemHandle LiveRoom::handleOf(const ItemRef& ref) const {
  // A ref {3, 0} stops resolving once release bumps slot 3 to generation 1, even after slot 3 is
  // reused.
  if (!contains(ref.handle) || generations_[ref.handle] != ref.generation) return kNoItem;
  return ref.handle;
}

LiveItem* LiveRoom::resolve(const ItemRef& ref) {
  const ItemHandle handle = handleOf(ref);
  return handle == kNoItem ? nullptr : &item(handle);
}

const LiveItem* LiveRoom::resolve(const ItemRef& ref) const {
  const ItemHandle handle = handleOf(ref);
  return handle == kNoItem ? nullptr : &item(handle);
}

ItemRef LiveRoom::refTo(ItemHandle handle) const {
  if (!contains(handle)) return kNoItemRef;
  return {handle, generations_[handle]};
}

ItemHandle LiveRoom::store(LiveItem item) {
  ItemHandle handle;
  if (freeSlots_.empty()) {
    // New slots start at generation 0.
    handle = static_cast<ItemHandle>(slots_.size());
    slots_.emplace_back();
    generations_.push_back(0);
  } else {
    // Lowest free slot first, so the handles a room hands out do not depend on removal order.
    std::pop_heap(freeSlots_.begin(), freeSlots_.end(), std::greater<>{});
    handle = freeSlots_.back();
    freeSlots_.pop_back();
  }
  byId_.emplace(item.id, handle);
  slots_[handle] = std::move(item);
  // The order list appends, so the newest item comes last whichever slot it took.
  order_.push_back(handle);
  return handle;
}

LiveItem LiveRoom::release(ItemHandle handle) {
  // The handle must be live.
  LiveItem item = std::move(*slots_[handle]);
  slots_[handle].reset();
  // Bumping the generation makes every outstanding ItemRef to this slot stale.
  ++generations_[handle];
  byId_.erase(item.id);
  // The erase keeps the order of the remaining items.
  order_.erase(std::find(order_.begin(), order_.end(), handle));
  freeSlots_.push_back(handle);
  // The greater-than heap keeps the lowest free handle at the front for store's pop_heap.
  std::push_heap(freeSlots_.begin(), freeSlots_.end(), std::greater<>{});
  return item;
}

}  // namespace twinnel::world
