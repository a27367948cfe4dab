#pragma once

#include "world/geometry/records.h"
#include "world/room/live_item.h"

// Who may push whom, and how a push shares the overlap between the two.

namespace twinnel::sim {

// Only free items give way. A character walking itself through a door is pushed only
// forcefully; lifts do not shove platforms and blocks (those hold a lift back instead); a
// cyberman that was never woken stands its ground.
bool canPush(const world::LiveItem& pusher, const world::LiveItem& pushed, bool forceful);

// The per-axis factors that turn the pusher's way out into the pushed item's displacement. A
// forceful push moves the other item by the whole overlap; sliding items slide the whole way
// horizontally; anything else takes 60 % horizontally, and vertically 40 %.
world::Xyz pushFactors(const world::LiveItem& pushed, bool forceful);

}  // namespace twinnel::sim
