/*
 * Flips a touched mirror to its other diagonal and records which way it turned. flipMirror ignores
 * touches that come too soon after the previous one. mirrorSweep takes the centre of the two
 * boxes' overlap in x and y and crosses its offset from the mirror's centre with the movement. A
 * negative result means the mirror turns anticlockwise.
 */
#include "sim/light/mirror_flip.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "world/error.h"

namespace twinnel::sim {

namespace {

// Touches closer together than this are one continuous contact.
constexpr double kMirrorFlipDebounceMs = 100;

world::MirrorOrientation otherMirrorDiagonal(world::MirrorOrientation orientation) {
  // Any orientation other than awayLeft becomes awayLeft.
  return orientation == world::MirrorOrientation::awayLeft ? world::MirrorOrientation::awayRight
                                                           : world::MirrorOrientation::awayLeft;
}

// Midpoint of where two intervals overlap on one axis. For example, [0, 10] and [6, 20] overlap on
// [6, 10], giving 8.
double mirrorOverlapCentre(double aMin, double aSize, double bMin, double bSize) {
  return (std::max(aMin, bMin) + std::min(aMin + aSize, bMin + bSize)) / 2;
}

// The cross product of the contact's offset from the mirror's centre with the movement: its
// sign tells which way the push turns the mirror.
double mirrorSweep(const world::Box& mirror, const world::Box& mover, const world::Xyz& movement) {
  const double px = mirrorOverlapCentre(mirror.x, mirror.xd, mover.x, mover.xd);
  const double py = mirrorOverlapCentre(mirror.y, mirror.yd, mover.y, mover.yd);
  const double cx = mirror.x + mirror.xd / 2;
  const double cy = mirror.y + mirror.yd / 2;
  // Example: a contact 5 to the right of the centre (offset 5, 0) with movement (0, 1) gives 5,
  // which is clockwise; with movement (0, -1) it gives -5, which is anticlockwise.
  return (px - cx) * movement.y - (py - cy) * movement.x;
}

}  // namespace

void flipMirror(const Touch& touch) {
  world::LiveItem& mirror = touch.room.item(touch.touched);
  auto* state = std::get_if<world::MirrorPayload>(&mirror.payload);
  if (state == nullptr) throw Error("Item " + mirror.id + " is not a mirror and cannot flip");
  const double now = touch.room.roomTime;
  // The stamp is renewed on every touch, including ignored ones, so a contact that keeps going
  // never flips the mirror again.
  const double previous = std::exchange(state->lastFlippedAtRoomTime, now);
  if (now - previous < kMirrorFlipDebounceMs) return;
  const double sweep = mirrorSweep(mirror.box(), touch.room.item(touch.mover).box(), touch.movementVector);
  state->orientation = otherMirrorDiagonal(state->orientation);
  state->flipDirection = sweep < 0 ? world::FlipDirection::anticlockwise : world::FlipDirection::clockwise;
  state->flippedAtRoomTime = now;
}

}  // namespace twinnel::sim
