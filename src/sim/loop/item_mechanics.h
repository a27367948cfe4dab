#pragma once

#include "sim/mechanics_context.h"
#include "sim/mechanics_results.h"
#include "world/room/item_handle.h"
#include "world/room/spatial_index.h"

namespace twinnel::sim {

// Runs the item's mechanics in their fixed order: those of every free item first (gravity),
// then those of its kind. Some act on the room at once and may remove the item itself. Probes
// of the room reuse `scratch`.
void runItemMechanics(MechanicsContext& context, world::ItemHandle item, world::Neighbourhood& scratch,
                      MechanicsResults& results);

}  // namespace twinnel::sim
