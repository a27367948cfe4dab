#pragma once

#include <optional>

#include "world/geometry/records.h"
#include "world/room/live_item.h"

// Items drawn at a fixed depth take no part in the ordering.

namespace twinnel::render {

// Near walls stand between the camera and the room; they draw nothing, at the back.
inline constexpr double kNearWallZIndex = -2;

// A wall or door side facing the viewer at this quarter: its direction, turned into the
// camera's frame, has a negative sum of components.
bool directionIsNear(const world::Xyz& direction, const world::Xy& quarter);

bool isNearWall(const world::LiveItem& item, const world::Xy& quarter);

// The item's own fixed z index, or the near-wall one; none for the ordered items.
std::optional<double> fixedZIndexOf(const world::LiveItem& item, const world::Xy& quarter);

}  // namespace twinnel::render
