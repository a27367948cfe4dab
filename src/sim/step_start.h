#pragma once

#include <cstdint>
#include <vector>

#include "world/geometry/records.h"
#include "world/room/item_ref.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// The room as a sub-step began: its progression and every item's box, so that the end of the
// step can tell what moved and how far. Reused from step to step.
class StepStart {
 public:
  void record(const world::LiveRoom& room);

  std::int64_t progression() const { return progression_; }
  // Null for an item that was not in the room when the step began.
  const world::Box* boxAtStart(const world::LiveRoom& room, world::ItemHandle item) const;

 private:
  struct Entry {
    world::ItemRef item;
    world::Box box;
  };

  std::int64_t progression_ = 0;
  std::vector<Entry> entries_;  // by handle
};

}  // namespace twinnel::sim
