#pragma once

#include <optional>
#include <string>

#include "render/sprites/sprite_tables.h"
#include "world/catalogue/item_enums.h"
#include "world/catalogue/room_enums.h"

namespace twinnel::render {

// The tile a floor repeats: the planet's floor, or the generic deadly one, in their dark forms
// in dimmed rooms where the sheet has them. Floors of type `none` have no tile: asking fails.
std::string floorTextureId(world::FloorType floorType, world::Planet scenery, bool dimmed, const SpriteTables& sheet);

}  // namespace twinnel::render
