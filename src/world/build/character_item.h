#pragma once

#include "world/build/build_inputs.h"
#include "world/build/described_item.h"
#include "world/room/live_item.h"

namespace twinnel::world {

// A playable character at its starting position, as a new game begins.
LiveItem characterItem(const DescribedItem& player, const PlayerConfig& config, const BuildSettings& settings);

}  // namespace twinnel::world
