#pragma once

#include "world/catalogue/config_parts.h"
#include "world/catalogue/item_configs.h"
#include "world/catalogue/unit_sizes.h"
#include "world/geometry/records.h"

namespace twinnel::world {

// The configuration's repeat counts, when its type has them.
Times timesOf(const ItemConfig& config);

// Unit size plus a block for every further copy along each axis.
Xyz wholeSizeOf(const Xyz& unitSize, const Times& times);

// The block position in pixels, with a narrower item centred in its block in plan.
Xyz pixelPositionOf(const Xyz& blocks, const Xyz& unitSize);

}  // namespace twinnel::world
