#include "sim/overlap_order.h"

#include <cmath>
#include <utility>
#include <vector>

#include "world/geometry/vectors.h"
#include "world/room/box_overlap.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

using world::Box;
using world::LiveRoom;
using world::Xyz;

namespace {

// The corner of the box that the displacement meets first.
Xyz nearCorner(const Box& box, const Xyz& displacement) {
  return {displacement.x > 0 ? box.x : box.x + box.xd, displacement.y > 0 ? box.y : box.y + box.yd,
          displacement.z > 0 ? box.z : box.z + box.zd};
}

bool resolvesBefore(const LiveRoom& room, const Overlap& a, const Overlap& b) {
  if (a.priority != b.priority) return a.priority < b.priority;
  if (std::abs(a.nearCornerDot - b.nearCornerDot) >= world::epsilon) return a.nearCornerDot < b.nearCornerDot;
  return room.item(a.item.handle).id < room.item(b.item.handle).id;
}

// The near-tie rule is not transitive, which the standard sorts do not allow. The lists are a
// handful of items, so an insertion sort is as quick and well defined for any comparison.
void sortRange(const LiveRoom& room, std::vector<Overlap>& overlaps, std::size_t begin) {
  for (std::size_t i = begin + 1; i < overlaps.size(); ++i) {
    for (std::size_t j = i; j > begin && resolvesBefore(room, overlaps[j], overlaps[j - 1]); --j) {
      std::swap(overlaps[j], overlaps[j - 1]);
    }
  }
}

}  // namespace

std::size_t appendOverlapsInOrder(const LiveRoom& room, world::ItemHandle subject, const Xyz& displacement,
                                  MoveScratch& scratch) {
  const std::size_t begin = scratch.overlaps.size();
  const Box& box = room.item(subject).box();
  room.spatialIndex().getCuboidNeighbourhood(box, subject, scratch.neighbourhood);
  for (const world::ItemHandle handle : scratch.neighbourhood) {
    const world::LiveItem& other = room.item(handle);
    if (!world::boxesOverlap(box, other.box())) continue;
    scratch.overlaps.push_back({room.refTo(handle), world::collisionPriority(other.type),
                                world::dotXyz(displacement, nearCorner(other.box(), displacement))});
  }
  sortRange(room, scratch.overlaps, begin);
  return scratch.overlaps.size();
}

}  // namespace twinnel::sim
