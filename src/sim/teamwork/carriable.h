#pragma once

#include "world/room/item_payloads.h"
#include "world/room/live_item.h"

// Which items fit in viroz' bag.

namespace twinnel::sim {

// Whether `carrier` may pick the item up: blocks, springs, scenery, portable teleporters,
// pick-ups, pucks and the smaller monsters. A deadly one only while the carrier is shielded.
bool isCarriable(const world::LiveItem& item, const world::CharacterPayload& carrier);

// The item's highlight as the next thing the bag would take, or null for types that have none.
bool* wouldPickUpNextFlag(world::LiveItem& item);

}  // namespace twinnel::sim
