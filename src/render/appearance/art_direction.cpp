/*
 * Turns a world vector into the direction number of the art that shows it. art4 and art8 both go
 * through artNumber. It drops z and reflects the vector across the mirror's diagonal when drawing
 * a reflection. It then turns the vector into the camera frame by the drawing angle and numbers it
 * four- or eight-way.
 */
#include "render/appearance/art_direction.h"

#include "render/depth/camera_angles.h"
#include "world/geometry/camera_orientation.h"
#include "world/geometry/direction_of_vector.h"

namespace twinnel::render {

namespace {

// A mirror shows the vector swapped across the diagonal it stands on.
world::Xy reflectedInMirror(const world::Xy& vector, const world::Xy& quarter) {
  // At an even quarter (x, y) becomes (-y, -x), so (1, 0) gives (0, -1); at the other quarters the
  // components simply swap.
  const bool evenQuarter = quarter.y == 0;
  return evenQuarter ? world::Xy{-vector.y, -vector.x} : world::Xy{vector.y, vector.x};
}

int artNumber(const world::Xyz& vector, const AppearanceContext& context, bool eightWay) {
  world::Xy seen{vector.x, vector.y};
  if (context.reflection) seen = reflectedInMirror(seen, context.quarter);
  const world::Xy turned = world::rotateIntoCameraFrame(seen, context.drawingAngle);
  const int number =
      eightWay ? world::directionNumberXy8Of(turned.x, turned.y) : world::directionNumberXy4Of(turned.x, turned.y);
  // At quarters whose sprites flip, the number is mirrored back: 0 and 2 swap, 4 and 6 swap, 3 and
  // 7 swap, and 1 and 5 stay.
  return spritesFlipped(context.quarter) ? (10 - number) % 8 : number;
}

}  // namespace

int art4(const world::Xyz& vector, const AppearanceContext& context) { return artNumber(vector, context, false); }

int art8(const world::Xyz& vector, const AppearanceContext& context) { return artNumber(vector, context, true); }

}  // namespace twinnel::render
