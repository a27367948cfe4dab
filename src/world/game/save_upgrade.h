#pragma once

#include <nlohmann/json.hpp>

namespace twinnel::world {

// Brings a live room written by an earlier version of the game to the current form, before it
// is read: room descriptions with wall `times`, rooms without `progression`, items placed by
// `position` and `aabb`, directions by name, walls without `tiles`, floor footprints by
// `position` and `aabb` and floors without `doorExpandedSides`. A room already in the current
// form is left as it is.
void upgradeSavedRoom(nlohmann::json& room);

}  // namespace twinnel::world
