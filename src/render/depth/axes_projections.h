#pragma once

#include "world/geometry/records.h"

namespace twinnel::render {

// The screen outline of an isometric box is a hexagon whose sides run along the projections
// of the three world axes. These are its extents across those three directions: the z pair is
// the horizontal screen extent, the x pair the extent across world-x edges, the y pair across
// world-y edges. Two hexagons overlap exactly when all three pairs overlap.
struct AxesProjections {
  double xAxisProjectionMin = 0;
  double xAxisProjectionMax = 0;
  double yAxisProjectionMin = 0;
  double yAxisProjectionMax = 0;
  double zAxisProjectionMin = 0;
  double zAxisProjectionMax = 0;
};

AxesProjections& axesProjectionsInto(AxesProjections& out, const world::Box& box, const world::Xy& angle);

}  // namespace twinnel::render
