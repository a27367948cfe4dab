#pragma once

#include <span>
#include <vector>

#include "render/depth/digraph.h"
#include "world/geometry/records.h"
#include "world/room/item_handle.h"
#include "world/room/live_room.h"

// Where the sort had to break a cycle, an item meant to be in front may be drawn before the
// one behind it. The one behind is then hidden wherever the front one's silhouette is.

namespace twinnel::render {

struct CycleMask {
  world::ItemHandle masked;  // the start of the broken edge
  world::ItemHandle mask;    // its end, whose silhouette hides the masked item
  world::Xy offset;          // of the mask's position from the masked item's, on screen
};

// One mask per broken edge, in node order.
void collectCycleMasks(const world::LiveRoom& room, const Digraph& zEdges, const world::Xy& drawingAngle,
                       std::vector<CycleMask>& out);

// The order items are ticked in: room order, except that the far ends of an item's broken
// edges go first, so their silhouettes are current when the item is masked with them.
void itemTickOrder(std::span<const world::ItemHandle> roomOrder, const Digraph& zEdges,
                   std::vector<std::uint8_t>& visitedScratch, std::vector<world::ItemHandle>& out);

}  // namespace twinnel::render
