#pragma once

#include "world/room/live_item.h"

namespace twinnel::sim {

// Whether touching the item kills a character: an active monster, an enabled deadly block,
// every moveable and sliding deadly thing, and a deadly floor. Spikes kill only those standing
// on them, so they do not count here.
bool isDeadly(const world::LiveItem& item);

}  // namespace twinnel::sim
