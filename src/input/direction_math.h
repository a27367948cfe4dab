#pragma once

#include "input/input_settings.h"
#include "world/geometry/directions.h"
#include "world/geometry/records.h"

// Vector rules shared by the tracker and the on-screen joystick.

namespace twinnel::input {

// The unit vector of a direction, on the ground.
world::Xy unitXyOf(world::DirectionXy4 direction);
world::Xy unitXyOf(world::DirectionXy8 direction);

// Turns a screen-relative vector by -45° into the world's default view:
// x' = (x + y)/√2, y' = (y - x)/√2, so screen right becomes awayRight.
world::Xy rotateScreenToWorld(const world::Xy& vector);

// Snaps a vector onto the nearer axis when its unit components reach `cosLimit` there, keeping
// its length; x wins only when strictly larger. Zero stays zero.
world::Xy snapToAxis(const world::Xy& vector, double cosLimit);

// How close to an axis an analogue direction snaps: within 13°.
double analogueSnapCos();

// Scales the vector down to length 1 when longer.
world::Xy clampToUnitLength(const world::Xy& vector);

// `4-way` and `8-way` give the unit vector of the nearest four- or eight-way direction, or zero;
// `analogue` snaps to an axis.
world::Xy mapByDirectionMode(const world::Xy& vector, InputDirectionMode mode);

}  // namespace twinnel::input
