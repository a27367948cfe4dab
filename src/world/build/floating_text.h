#pragma once

#include <string>
#include <vector>

#include "world/room/live_item.h"

namespace twinnel::world {

// How long a floating text stays in the room after it appears.
inline constexpr double kFloatingTextLifetimeMs = 3000;

// A floating text that appears at the given room time and expires after its lifetime, placed at
// the origin.
LiveItem floatingTextItem(std::string id, const std::vector<std::string>& lines, double roomTime);

}  // namespace twinnel::world
