/*
 * Maintains the two-sided standing relation, in which a rider's free state names its support and
 * the support's stoodOnBy lists its riders, and chooses which candidate an item rests on. Starting
 * and stopping keep both sides in step and remember the previous support, and stopping also stamps
 * both items with the room time. isStandingOn tests the geometry with thin probe boxes, and
 * findSupport ranks the candidates that pass it.
 */
#include "world/room/standing.h"

#include <algorithm>
#include <string>

#include "world/error.h"
#include "world/room/box_overlap.h"
#include "world/room/type_rules.h"

namespace twinnel::world {

namespace {

// How far below the item's bottom a support's top may lie and still count.
constexpr double kProbeBelow = 0.0001;

double footprintOverlapArea(const Box& a, const Box& b) {
  // Example: spans 0..10 and 6..20 overlap by min(10, 20) - max(0, 6) = 4; disjoint spans give a
  // negative width, which is clamped to zero.
  const double x = std::min(a.x + a.xd, b.x + b.xd) - std::max(a.x, b.x);
  const double y = std::min(a.y + a.yd, b.y + b.yd) - std::max(a.y, b.y);
  return std::max(x, 0.0) * std::max(y, 0.0);
}

}  // namespace

void startStandingOn(LiveRoom& room, ItemHandle above, ItemHandle below) {
  LiveItem& rider = room.item(above);
  LiveItem& support = room.item(below);
  // Checked before any change, so a refused rider keeps its current support.
  if (support.state.stoodOnByFixedEmpty) {
    throw Error(rider.id + " can't stand on " + support.id + " - its standingOn is not extensible");
  }
  // The rider must carry free state: it is dereferenced here without a test.
  FreeState& free = *rider.free;
  free.previousStandingOn = room.refTo(free.standingOn);
  free.standingOn = below;
  auto& riders = support.state.stoodOnBy;
  // The find keeps a rider listed once, even when the same relation is started again.
  if (std::find(riders.begin(), riders.end(), above) == riders.end()) riders.push_back(above);
}

void stopStandingOn(LiveRoom& room, ItemHandle item) {
  LiveItem& rider = room.item(item);
  // A non-free item, or a free one with no support, returns without stamping anything.
  if (!rider.free || rider.free->standingOn == kNoItem) return;
  FreeState& free = *rider.free;
  LiveItem& support = room.item(free.standingOn);
  auto& riders = support.state.stoodOnBy;
  // Removes every occurrence of the rider from the support's list.
  riders.erase(std::remove(riders.begin(), riders.end(), item), riders.end());
  free.previousStandingOn = room.refTo(free.standingOn);
  free.standingOn = kNoItem;
  support.state.stoodOnUntilRoomTime = room.roomTime;
  free.standingOnUntilRoomTime = room.roomTime;
}

bool isStandingOn(const LiveItem& a, const LiveItem& b, double tolerance) {
  if (&a == &b || !isSolidFor(b, &a)) return false;
  if (a.state.vels.get(Velocity::gravity).z > 0) return false;
  const Box& ab = a.box();
  const Box& bb = b.box();
  // The probe runs from kProbeBelow under a's bottom to the tolerance above it. Example with the
  // defaults: a bottom at z = 10 gives the range 9.9999 to 10.001.
  const Box itemMaybeStanding{ab.x, ab.y, ab.z - kProbeBelow, ab.xd, ab.yd, tolerance + kProbeBelow};
  const Box itemMaybeBeingStoodOn{bb.x, bb.y, bb.z + bb.zd, bb.xd, bb.yd, 0};
  // The support's probe has no height, so it overlaps only when b's top lies strictly inside
  // the standing probe's range.
  return boxesOverlap(itemMaybeStanding, itemMaybeBeingStoodOn);
}

ItemHandle findSupport(const LiveRoom& room, ItemHandle item, std::span<const ItemHandle> candidates) {
  const LiveItem& standing = room.item(item);
  ItemHandle best = kNoItem;
  int bestPriority = 0;
  double bestArea = 0;
  for (const ItemHandle candidate : candidates) {
    const LiveItem& other = room.item(candidate);
    if (!isStandingOn(standing, other)) continue;
    const int priority = collisionPriority(other.type);
    const double area = footprintOverlapArea(standing.box(), other.box());
    // The first qualifying candidate always becomes best; strict comparisons then keep the earlier
    // one when priority and area are both tied.
    if (best == kNoItem || priority < bestPriority || (priority == bestPriority && area > bestArea)) {
      best = candidate;
      bestPriority = priority;
      bestArea = area;
    }
  }
  return best;
}

}  // namespace twinnel::world
