/*
 * Decides whether a single-axis move that ran into something should get a sideways push around a
 * corner. Two thin probes just ahead of the subject, one at each end of its cross axis, rate the
 * worst blocker each one touches. Two floor probes below the leading edge check for ground at each
 * end. The side with the lower rating is the way out, and a pressable item on either side cancels
 * the nudge. Every probe refills the same scratch neighbourhood, so its contents hold only until
 * the next query.
 */
#include "sim/corner_nudge.h"

#include <algorithm>
#include <cmath>

#include "sim/deadly.h"
#include "sim/push_rules.h"
#include "world/geometry/axes.h"
#include "world/geometry/boxes.h"
#include "world/geometry/vectors.h"
#include "world/room/box_overlap.h"
#include "world/room/room_operations.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

using world::Axis;
using world::Box;
using world::ItemHandle;
using world::ItemType;
using world::LiveItem;
using world::LiveRoom;
using world::Xyz;

namespace {

// Each probe is a 0.1 px slab lying just beyond the leading face.
constexpr double kProbeThickness = 0.1;
constexpr double kFloorProbeDrop = 1;
// The high side's floor probe sits a pixel in from the subject's edge.
constexpr double kHighFloorProbeInset = 1;
// In the air the side probes are almost flat, so only items reaching the subject's base level
// block it.
constexpr double kAirborneProbeHeight = 0.0001;
constexpr double kNudgeShare = 0.75;

// How hard an item stops the subject, for comparing the two sides.
enum Blockage : int { clear = 0, doorFrame = 1, pushable = 2, solid = 3, pressable = 4 };

// A component below epsilon counts as no movement along that axis.
bool isNonZero(double value) { return std::abs(value) >= world::epsilon; }

void setSpan(Box& box, Axis axis, double min, double extent) {
  switch (axis) {
    case Axis::x: box.x = min; box.xd = extent; return;
    case Axis::y: box.y = min; box.yd = extent; return;
    case Axis::z: box.z = min; box.zd = extent; return;
  }
}

// The order of the checks decides the rating: a door frame rates doorFrame even if it could be
// pushed, and a pushable switch rates pushable rather than pressable.
int blockageBy(const LiveItem& subject, const LiveItem& other) {
  if (!world::isSolidFor(other, &subject)) return clear;
  if (other.type == ItemType::doorFrame) return doorFrame;
  if (canPush(subject, other, false)) return pushable;
  switch (other.type) {
    case ItemType::joystick:
    case ItemType::switchItem:
    case ItemType::mirror: return pressable;
    default: return solid;
  }
}

// Neighbours are filtered by an exact box overlap test, and the highest rating among them is kept.
// A probe that overlaps nothing rates clear.
int blockageOf(const LiveRoom& room, ItemHandle subject, const Box& probe, world::Neighbourhood& scratch) {
  const LiveItem& mover = room.item(subject);
  room.spatialIndex().getCuboidNeighbourhood(probe, subject, scratch);
  int highest = clear;
  for (const ItemHandle handle : scratch) {
    const LiveItem& other = room.item(handle);
    if (world::boxesOverlap(probe, other.box())) highest = std::max(highest, blockageBy(mover, other));
  }
  return highest;
}

// Ground to step onto on that side. Characters do not count deadly things as ground.
bool hasFloor(const LiveRoom& room, ItemHandle subject, const Box& probe, world::Neighbourhood& scratch) {
  const LiveItem& mover = room.item(subject);
  const bool avoidsDeadly = world::isCharacterType(mover.type);
  return world::anyOverlapping(
      room, probe, subject,
      [&](const LiveItem& other) { return world::isSolidFor(other, &mover) && !(avoidsDeadly && isDeadly(other)); },
      scratch);
}

bool touchesDoorFrame(const LiveRoom& room, std::span<const Overlap> overlapping) {
  return std::any_of(overlapping.begin(), overlapping.end(), [&](const Overlap& overlap) {
    const LiveItem* item = room.resolve(overlap.item);
    return item != nullptr && item->type == ItemType::doorFrame;
  });
}

// How much of the subject's side each probe covers: a sliver beside door frames, so that only
// a frame catching the very edge helps; more while falling or standing; the whole side when
// rising.
double sideProbeShare(const LiveItem& subject, bool airborne, bool besideDoorFrame) {
  // For a subject 24 px wide, the shares give probes of 2, 10, 12 or 24 px.
  if (besideDoorFrame) return 1.0 / 12;
  if (!airborne) return 5.0 / 12;
  return subject.state.vels.get(world::Velocity::gravity).z < 0 ? 6.0 / 12 : 1;
}

}  // namespace

std::optional<Xyz> cornerNudge(const LiveRoom& room, ItemHandle subject, const Box& startBox, const Xyz& displacement,
                               double dt, std::span<const Overlap> overlapping, world::Neighbourhood& scratch) {
  // Nothing was hit, so there is no corner to slip around.
  if (overlapping.empty()) return std::nullopt;
  const bool movesAlongX = isNonZero(displacement.x);
  // Diagonal moves, and moves with no horizontal component, get no nudge.
  if (movesAlongX == isNonZero(displacement.y)) return std::nullopt;
  const LiveItem& item = room.item(subject);
  const Box& box = item.box();
  const world::Xy travelled{box.x - startBox.x, box.y - startBox.y};
  // If the box already moved horizontally from startBox during this sub-step, the move was not
  // fully blocked, so there is no nudge.
  if (std::abs(world::lengthSquaredXy(travelled) / dt) >= world::epsilon) return std::nullopt;

  const Axis motion = movesAlongX ? Axis::x : Axis::y;
  const Axis cross = world::otherAxis(motion);
  const double step = world::component(displacement, motion);
  // Items without free state count as airborne.
  const bool airborne = !item.free || item.free->standingOn == world::kNoItem;
  // A negative step puts the probe 0.1 px before the min face; a positive step puts it at the max
  // face.
  const double ahead = step < 0 ? world::boxMin(box, motion) - kProbeThickness : world::boxMax(box, motion);
  const double crossMin = world::boxMin(box, cross);
  const double crossMax = world::boxMax(box, cross);
  const double sideLength = sideProbeShare(item, airborne, touchesDoorFrame(room, overlapping)) *
                            world::boxExtent(box, cross);

  Box side{};
  // On the ground the side probe spans the subject's full height.
  setSpan(side, Axis::z, box.z, airborne ? kAirborneProbeHeight : box.zd);
  setSpan(side, motion, ahead, kProbeThickness);
  Box floor{};
  // The floor probe sits 1 px below the subject's base and is 0.1 px thick.
  setSpan(floor, Axis::z, box.z - kFloorProbeDrop, kProbeThickness);
  setSpan(floor, motion, ahead, kProbeThickness);

  setSpan(side, cross, crossMin, sideLength);
  const int low = blockageOf(room, subject, side, scratch);
  // A pressable item on the low side cancels the nudge before the high side is probed.
  if (low == pressable) return std::nullopt;
  setSpan(floor, cross, crossMin, kProbeThickness);
  const bool lowFloor = hasFloor(room, subject, floor, scratch);

  setSpan(side, cross, crossMax - sideLength, sideLength);
  const int high = blockageOf(room, subject, side, scratch);
  if (high == pressable) return std::nullopt;
  // The low floor probe lies at the low edge, and the high one sits 1 px in from the high edge.
  setSpan(floor, cross, crossMax - kHighFloorProbeInset, kProbeThickness);
  const bool highFloor = hasFloor(room, subject, floor, scratch);

  // Equal ratings leave no freer side to slip towards.
  if (low == high) return std::nullopt;
  // Slip towards the freer side, but not off a ledge, unless in the air or past a door frame.
  const bool towardsHigh = low > high;
  // When the side being slipped past is a door frame, the ledge check is skipped.
  const bool blockedByFrame = (towardsHigh ? low : high) == doorFrame;
  // On the ground, slipping needs the floor probe on the destination side to find ground.
  if (!blockedByFrame && !airborne && !(towardsHigh ? highFloor : lowFloor)) return std::nullopt;
  Xyz nudge;
  // For example, a blocked −2 px step along x, with the low side solid and the high side clear,
  // gives a +1.5 px nudge along y.
  world::component(nudge, cross) = (towardsHigh ? 1 : -1) * kNudgeShare * std::abs(step);
  return nudge;
}

}  // namespace twinnel::sim
