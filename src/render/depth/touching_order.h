#pragma once

#include "world/geometry/records.h"

namespace twinnel::render {

enum class TouchingSide { acrossX, acrossY };

// Two hexagons that meet only along one side: no order unless the side they share has
// length; then one resting on the other is drawn after it, and otherwise the one whose
// shared side reaches lower on screen is in front. Same sign convention as the box tests.
double touchingOrder(const world::Box& a, const world::Box& b, const world::Xy& angle, TouchingSide side);

}  // namespace twinnel::render
