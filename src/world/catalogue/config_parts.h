#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/catalogue/item_enums.h"
#include "world/catalogue/item_type.h"
#include "world/geometry/directions.h"
#include "world/geometry/records.h"

// Pieces that several item configurations share.

namespace twinnel::world {

// Repeat counts (`times`): the item covers x × y × z copies of its unit. Absent components,
// and an absent field, count 1.
using Times = std::optional<PartialXyz>;

constexpr Xyz repeatCounts(const Times& times) { return valueOr(times.value_or(PartialXyz{}), 1); }

// The item vanishes when stood on or touched, by anything or only by the listed types.
struct Disappearing {
  DisappearOn on = DisappearOn::stand;
  std::optional<std::vector<ItemType>> byType;
};

// One entry of the `modifies` list of a switch, button or timer: which items it acts on and
// what it does to them in the left and right settings. The effect fields that apply depend on
// `expectType`.
struct Modification {
  ItemType expectType = ItemType::block;
  // Json item ids; absent means every item of `expectType` in the room.
  std::optional<std::vector<std::string>> targets;
  std::optional<bool> flip;
  std::optional<bool> makesStable;
  std::optional<bool> activates;
  std::optional<bool> reverses;
  std::optional<bool> disables;
  std::optional<DirectionXy4> switchedDirection;
  // Partial states merged into the target; generic, so they stay JSON.
  std::optional<nlohmann::json> leftState;
  std::optional<nlohmann::json> rightState;
};

// Whether the entry acts on the item of that type built from that json item id.
bool actsOn(const Modification& modification, ItemType type, std::string_view jsonItemId);

}  // namespace twinnel::world
