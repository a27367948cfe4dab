#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace twinnel::world {

// Gives every wall in `walls` (item id → { type, position in blocks, config }) the tiles of
// the campaign clean-up's wall-tile step: walls written with `times`, or without `tiles`, get
// the planet's tile cycle from their position along their length. Other walls are unchanged.
void regenerateWallTiles(nlohmann::json& walls, std::string_view planet);

}  // namespace twinnel::world
