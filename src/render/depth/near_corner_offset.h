#pragma once

#include "world/geometry/records.h"
#include "world/room/live_item.h"

// Sprites are drawn for the box corner nearest the viewer. At the default quarter that is the
// box's minimum corner, where the item's position container already sits; at the other
// quarters the sprite moves to the corner the camera now faces.

namespace twinnel::render {

// Surfaces that draw their own whole extent (floors, walls, door parts, beams, texts) keep
// the position container's point.
bool hasNearCornerOffset(world::ItemType type);

// The screen offset of the near corner, in the quarter angle's projection. With repeated
// items it is one repeat's corner, since each repeat draws its own sprite.
world::Xy nearCornerOffset(const world::LiveItem& item, const world::Xy& quarter);

}  // namespace twinnel::render
