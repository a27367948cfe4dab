#include "sim/movers/sliding.h"

#include "sim/characters/speed_table.h"
#include "sim/separation.h"
#include "world/geometry/vectors.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

using world::Velocity;
using world::Xyz;

// A kick shorter than this (squared, in pixels) has no direction to speak of.
constexpr double kShortestKickSquared = 0.0001;
// Touches that hit less squarely than this glance off.
constexpr double kSquareKickAtLeast = 0.44;

bool canKick(const world::LiveItem& kicker, const world::LiveItem& slider) {
  return kicker.type == world::ItemType::firedDoughnut || world::isSolidFor(kicker, &slider);
}

double kickedSlideSpeed() { return speedsOfType(world::ItemType::ball).value().ground; }

}  // namespace

void kickSlidingItem(const Touch& touch) {
  const world::LiveItem& kicker = touch.room.item(touch.mover);
  world::LiveItem& slider = touch.room.item(touch.touched);
  if (!world::isSlidingType(slider.type) || !canKick(kicker, slider)) return;

  const Xyz across = horizontalSeparationVector(kicker.box(), slider.box());
  Xyz along = sweptSeparation(kicker.box(), slider.box(), touch.movementVector);
  along.z = 0;
  const double alongSquared = world::lengthSquaredXyz(along);
  if (alongSquared < kShortestKickSquared || world::dotXyz(across, along) / alongSquared < kSquareKickAtLeast) return;
  // The way out for the kicker points back at it, so the slide goes the other way.
  slider.state.vels.set(Velocity::sliding, world::scaleXyz(world::unitVector(along), -kickedSlideSpeed()));
}

void stopSlidingAgainst(const Touch& touch) {
  world::LiveItem& slider = touch.room.item(touch.mover);
  const world::LiveItem& obstacle = touch.room.item(touch.touched);
  if (!world::isSlidingType(slider.type) || !world::isSolidFor(obstacle, &slider)) return;
  const Xyz ahead = separationVector(obstacle.box(), slider.box());
  if (world::dotXyz(ahead, slider.state.vels.get(Velocity::sliding)) > 0) {
    slider.state.vels.set(Velocity::sliding, world::kZeroXyz);
  }
}

}  // namespace twinnel::sim
