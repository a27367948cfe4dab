#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "world/geometry/records.h"

namespace twinnel::world {

// Integers beyond this lose precision as doubles; no real position or room number comes near it.
inline constexpr double kMaxExactInteger = 9007199254740992.0;

// The item description of a room: { config, position, type }.
nlohmann::json itemRecord(std::string_view type, const Xyz& blocks, nlohmann::json::object_t config);

// A position as written in a room description: whole numbers as integers, so that a position
// read as 2.0 is written 2 like every other.
nlohmann::json positionToJson(const Xyz& blocks);

// The value as a number; fails with a twinnel::Error naming `what` unless it is a finite one.
double finiteNumber(const nlohmann::json& value, const std::string& what);

// The item's `position`; fails with a twinnel::Error unless it holds finite numbers x, y and z
// and nothing else: the columnar form has no place for any other field.
Xyz itemPosition(const nlohmann::json& item);

// Fails with a twinnel::Error naming the first thing wrong unless the item description holds
// exactly what both campaign forms carry: a string `type`, a `position` as itemPosition reads
// it and a `config` object whose fields are not named like placement columns and whose values
// nest no deeper than kMaxCampaignValueDepth.
void checkItemRecord(const nlohmann::json& item);

}  // namespace twinnel::world
