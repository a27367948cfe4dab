/*
 * Computes a box's hexagon extents along the three screen directions for a camera angle by
 * projecting each coordinate range of the box. The result is written into a record the caller
 * owns, so no new record is made per call.
 */
#include "render/depth/axes_projections.h"

namespace twinnel::render {

namespace {

// The range of factor × v over [low, high].
struct ScaledRange {
  double min;
  double max;
};

// A negative factor reverses the interval: with factor −2 over [1, 3] the range is [−6, −2].
ScaledRange scaledRange(double factor, double low, double high) {
  return factor > 0 ? ScaledRange{factor * low, factor * high} : ScaledRange{factor * high, factor * low};
}

}  // namespace

AxesProjections& axesProjectionsInto(AxesProjections& out, const world::Box& box, const world::Xy& angle) {
  const double f = angle.y - angle.x;
  const double p = angle.x + angle.y;
  const double x1 = box.x + box.xd;
  const double y1 = box.y + box.yd;
  const double z1 = box.z + box.zd;
  const ScaledRange fx = scaledRange(f, box.x, x1);
  const ScaledRange py = scaledRange(p, box.y, y1);
  const ScaledRange fz = scaledRange(f, box.z, z1);
  const ScaledRange mz = scaledRange(-p, box.z, z1);
  // Each projection is a sum of terms that depend on different coordinates, so its extremes are
  // the sums of the extremes of each term.
  out.zAxisProjectionMin = fx.min + py.min;
  out.zAxisProjectionMax = fx.max + py.max;
  out.xAxisProjectionMin = -y1 + fz.min;
  out.xAxisProjectionMax = -box.y + fz.max;
  out.yAxisProjectionMin = -x1 + mz.min;
  out.yAxisProjectionMax = -box.x + mz.max;
  return out;
}

}  // namespace twinnel::render
