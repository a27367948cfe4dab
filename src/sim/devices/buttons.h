#pragma once

#include "sim/mechanics_context.h"
#include "sim/mechanics_result.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

// An in-room button applies its modifications with `left` when something steps on it and with
// `right` once 150 ms have passed since the last rider left. In-store buttons wait for the
// store to reach the mechanics. Acts on the room directly.
MechanicsResult buttonMechanic(MechanicsContext& context, world::ItemHandle button);

}  // namespace twinnel::sim
