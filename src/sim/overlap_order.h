#pragma once

#include <cstddef>

#include "sim/move_scratch.h"
#include "world/geometry/records.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// Appends every item the subject's box overlaps to the scratch overlap stack, in the order a
// move resolves them: lowest collision priority first, then the nearest along the displacement
// (by the dot product of the displacement with each item's near corner), then, for near-equal
// distances, the smaller id. Returns the end of the appended range.
std::size_t appendOverlapsInOrder(const world::LiveRoom& room, world::ItemHandle subject,
                                  const world::Xyz& displacement, MoveScratch& scratch);

}  // namespace twinnel::sim
