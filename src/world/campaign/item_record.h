#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "world/geometry/records.h"

namespace twinnel::world {

// The item description of a room: { config, position, type }.
nlohmann::json itemRecord(std::string_view type, const Xyz& blocks, nlohmann::json::object_t config);

// A position as written in a room description: whole numbers as integers, so that a position
// read as 2.0 is written 2 like every other.
nlohmann::json positionToJson(const Xyz& blocks);

// The item's `position`; fails with a twinnel::Error unless x, y and z are finite numbers.
Xyz itemPosition(const nlohmann::json& item);

}  // namespace twinnel::world
