#pragma once

#include "world/geometry/records.h"

// Deciding which of two boxes is in front when their screen outlines overlap. Results follow
// one sign convention: positive when A is in front of B (B is drawn first), negative when A is
// behind, 0 when undecided.

namespace twinnel::render {

// Decides by an axis along which the boxes do not overlap at all: the horizontal axes first,
// in the order the camera makes them matter, then height.
double separationOrder(const world::Box& a, const world::Box& b, const world::Xy& angle);

// For boxes that interpenetrate: the axis along which they penetrate least decides, as if
// that were the axis separating them; height wins ties.
double penetrationOrder(const world::Box& a, const world::Box& b, const world::Xy& angle);

}  // namespace twinnel::render
