#pragma once

#include "world/geometry/records.h"

namespace twinnel::render {

// A box's footprint turned into the camera's frame: the ranges of x·c.x − y·c.y (X′) and
// x·c.y + y·c.x (Y′) over its four corners, and its height range.
struct RotatedFootprint {
  double xMin;
  double xMax;
  double yMin;
  double yMax;
  double zMin;
  double zMax;
};

RotatedFootprint rotatedFootprint(const world::Box& box, const world::Xy& angle);

}  // namespace twinnel::render
