#pragma once

#include "world/room/live_room.h"
#include "world/room/spatial_index.h"

namespace twinnel::sim {

// End of a sub-step: free items that nothing moved sideways settle on whole pixels, halves
// rounding up, so they line up with the pixel grid they are drawn on. Height stays as it is when
// something moved the item vertically in this step. An item that would overlap something solid
// at the rounded place stays where it is.
void snapToPixels(world::LiveRoom& room, world::Neighbourhood& scratch);

}  // namespace twinnel::sim
