#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "world/catalogue/json_path.h"
#include "world/geometry/records.h"
#include "world/room/item_payloads.h"
#include "world/room/live_item.h"
#include "world/room/velocities.h"

namespace twinnel::world {

// A character as it was when it entered its current room: what a restart after a death
// puts back.
struct EntryState {
  Box box;
  Xyz facing;
  bool autoWalk = false;
  CharacterAction action = CharacterAction::idle;
  std::optional<Teleporting> teleporting;
  Vels vels;
  bool jumped = false;
  double jumpStartZ = 0;
  Xyz visualFacingVector;
  friend bool operator==(const EntryState&, const EntryState&) = default;
};

// The snapshot of a character item. Fails when the item is not a character.
EntryState entryStateOf(const LiveItem& character);

nlohmann::json toJson(const EntryState& entry);
EntryState entryStateFromJson(const nlohmann::json& json, const JsonPath& path);

}  // namespace twinnel::world
