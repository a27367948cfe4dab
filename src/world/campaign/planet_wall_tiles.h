#pragma once

#include <span>
#include <string_view>

namespace twinnel::world {

// The wall tiles of a planet, in the order they repeat along a wall; empty for an unknown planet.
std::span<const std::string_view> wallTileCycle(std::string_view planet);

}  // namespace twinnel::world
