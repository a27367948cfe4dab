#pragma once

#include <optional>

#include "world/geometry/records.h"
#include "world/room/live_item.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// Where a character teleported by `teleporter` lands in `room`, keeping `offset` from the
// teleporter's top: at the configured position, or on top of the configured item, or on the
// room's one other teleporter (or viroz carrying a portable one), always within the target's
// footprint. None when the destination is missing or ambiguous; the reason goes to the log.
std::optional<world::Xyz> teleportDestination(const world::LiveItem& teleporter, const world::LiveRoom& room,
                                              const world::Xyz& offset, const world::LiveItem& character);

}  // namespace twinnel::sim
