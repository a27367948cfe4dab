/*
 * Projects world-pixel points onto the screen after turning their x and y into the camera's frame.
 * Every other function here wraps that single projection.
 */
#include "render/depth/projection.h"

#include <algorithm>

#include "world/geometry/units.h"

namespace twinnel::render {

using world::Xy;
using world::Xyz;

Xy& projectToScreenInto(Xy& out, const Xyz& point, const Xy& angle) {
  const Xy rotated = world::rotateIntoCameraFrame(Xy{point.x, point.y}, angle);
  // E.g. rotated (16, 0, 0) gives (−16, −8), which is 16 left and 8 up; z is subtracted from
  // screen y, so height moves a point up.
  return out = {rotated.y - rotated.x, -(rotated.x + rotated.y) / 2 - point.z};
}

Xy projectToScreen(const Xyz& point, const Xy& angle) {
  Xy screen;
  return projectToScreenInto(screen, point, angle);
}

Xy projectBlockToScreen(const Xyz& blocks, const Xy& angle) {
  // Block units are converted to pixels before projecting.
  return projectToScreen(world::blocksToPixels(blocks), angle);
}

double screenX(const Xyz& point, const Xy& angle) { return projectToScreen(point, angle).x; }
double screenY(const Xyz& point, const Xy& angle) { return projectToScreen(point, angle).y; }

ScreenXExtent screenXExtent(const Xyz& position, const Xyz& size, const Xy& angle) {
  // Only the footprint corners at position.z are used, since z changes screen y but not screen x.
  const double corners[] = {
      screenX(position, angle),
      screenX({position.x + size.x, position.y, position.z}, angle),
      screenX({position.x, position.y + size.y, position.z}, angle),
      screenX({position.x + size.x, position.y + size.y, position.z}, angle),
  };
  const auto [left, right] = std::minmax_element(std::begin(corners), std::end(corners));
  return {*left, *right};
}

}  // namespace twinnel::render
