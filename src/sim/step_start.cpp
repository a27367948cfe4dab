/*
 * Snapshots the room as a sub-step begins: record stores the progression and, indexed by handle,
 * each item's reference and box; boxAtStart answers only while that handle still refers to the
 * same item.
 */
#include "sim/step_start.h"

namespace twinnel::sim {

void StepStart::record(const world::LiveRoom& room) {
  progression_ = room.progression;
  entries_.assign(room.handleLimit(), Entry{});
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    entries_[handle] = {room.refTo(handle), room.item(handle).box()};
  }
}

const world::Box* StepStart::boxAtStart(const world::LiveRoom& room, world::ItemHandle item) const {
  if (item >= entries_.size()) return nullptr;
  const Entry& entry = entries_[item];
  // A handle that was free at record time, or that a different item reuses since, gives an empty
  // or mismatched reference and so null.
  if (entry.item.empty() || entry.item != room.refTo(item)) return nullptr;
  return &entry.box;
}

}  // namespace twinnel::sim
