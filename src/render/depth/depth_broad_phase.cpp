/*
 * Sweep and prune over the members' horizontal screen extents. Each update recomputes every
 * member's hexagon extents and refreshes the endpoint keys. It then reorders the endpoints: a full
 * sort after the membership changes, otherwise an insertion sort starting from last frame's order.
 * Finally it sweeps the endpoints, testing each member that opens against those still open on the
 * x and y extents. The handle table, endpoint order, active list and pair list persist between
 * updates, and the pairs stay readable until the next update.
 */
#include "render/depth/depth_broad_phase.h"

#include <algorithm>
#include <limits>

namespace twinnel::render {

namespace {

// Marks a handle that has no member slot.
constexpr std::uint32_t kNotMember = std::numeric_limits<std::uint32_t>::max();
// Hexagons closer than this still pair up, so items that touch on screen are ordered too.
constexpr double kSweepSlack = 0.1;
constexpr std::size_t kInitialMembers = 16;
constexpr std::size_t kInitialPairs = 128;

}  // namespace

DepthBroadPhase::DepthBroadPhase(const world::Xy& quarterAngle)
    : quarterAngle_(quarterAngle),
      geometryAngle_{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()} {
  members_.reserve(kInitialMembers);
  projections_.reserve(kInitialMembers);
  pairs_.reserve(kInitialPairs);
}

const AxesProjections* DepthBroadPhase::getItemAxesProjections(world::ItemHandle item) const {
  if (item >= memberOfHandle_.size() || memberOfHandle_[item] == kNotMember) return nullptr;
  return &projections_[memberOfHandle_[item]];
}

void DepthBroadPhase::updateManyItems(std::span<const world::ItemRef> members, std::span<const world::Box> depthBoxes,
                                      const world::Xy& drawingAngle) {
  geometryAngle_ = drawingAngle;
  // When the membership is identical, last frame's endpoint order is still a valid starting point
  // that only needs repair.
  const bool rebuilt = !sameMembers(members);
  if (rebuilt) rebuildMembers(members);
  for (std::size_t i = 0; i < members_.size(); ++i) {
    const AxesProjections& projections = axesProjectionsInto(projections_[i], depthBoxes[i], drawingAngle);
    endpointKeys_[2 * i] = projections.zAxisProjectionMin;
    // Only the right end is padded, which widens each interval by kSweepSlack; a member's right
    // key therefore always exceeds its left key, so it is open when it closes.
    endpointKeys_[2 * i + 1] = projections.zAxisProjectionMax + kSweepSlack;
  }
  sortEndpoints(rebuilt);
  sweep();
}

bool DepthBroadPhase::sameMembers(std::span<const world::ItemRef> members) const {
  // Compares lengths and each reference in order, so a mere reordering also counts as a change.
  return std::equal(members.begin(), members.end(), members_.begin(), members_.end());
}

void DepthBroadPhase::rebuildMembers(std::span<const world::ItemRef> members) {
  // Old handles are cleared first, so a handle that left the members is no longer found by
  // getItemAxesProjections.
  for (const world::ItemRef& old : members_) memberOfHandle_[old.handle] = kNotMember;
  members_.assign(members.begin(), members.end());
  for (std::uint32_t i = 0; i < members_.size(); ++i) {
    const world::ItemHandle handle = members_[i].handle;
    // The table grows to at least twice its old size, so a run of rising handles resizes it only a
    // few times; new slots read as not a member.
    if (handle >= memberOfHandle_.size()) memberOfHandle_.resize(std::max<std::size_t>(handle + 1, 2 * memberOfHandle_.size()), kNotMember);
    memberOfHandle_[handle] = i;
  }
  projections_.resize(members_.size());
  activeSlot_.resize(members_.size());
  endpointKeys_.resize(2 * members_.size());
  endpointOrder_.resize(2 * members_.size());
  // After a rebuild the endpoint ids start in identity order, and the full sort orders them from
  // there.
  for (std::uint32_t id = 0; id < endpointOrder_.size(); ++id) endpointOrder_[id] = id;
}

void DepthBroadPhase::sortEndpoints(bool rebuilt) {
  // At equal keys a left end comes first, so boxes that just touch still meet in the sweep.
  const auto before = [this](std::uint32_t a, std::uint32_t b) {
    const double keyA = endpointKeys_[a];
    const double keyB = endpointKeys_[b];
    // Even ids are left ends and odd ids are right ends. If ids 4 and 3 both have key 5.0, id 4
    // comes first, so member 2 opens while member 1 is still open, and the two are tested.
    return keyA < keyB || (keyA == keyB && a % 2 == 0 && b % 2 == 1);
  };
  if (rebuilt) {
    std::make_heap(endpointOrder_.begin(), endpointOrder_.end(), before);
    std::sort_heap(endpointOrder_.begin(), endpointOrder_.end(), before);
    return;
  }
  // Insertion sort costs little on near-sorted input: about one comparison per endpoint, plus one
  // shift for each pair of endpoints that swapped places since the last frame.
  for (std::size_t i = 1; i < endpointOrder_.size(); ++i) {
    const std::uint32_t moving = endpointOrder_[i];
    std::size_t j = i;
    for (; j > 0 && before(moving, endpointOrder_[j - 1]); --j) endpointOrder_[j] = endpointOrder_[j - 1];
    endpointOrder_[j] = moving;
  }
}

void DepthBroadPhase::sweep() {
  active_.clear();
  pairs_.clear();
  for (const std::uint32_t endpoint : endpointOrder_) {
    const std::uint32_t a = endpoint / 2;
    if (endpoint % 2 == 1) {
      // Removes the closing member in constant time by moving the last open entry into its slot
      // and updating that entry's slot index. If the closing member is itself last, it is copied
      // onto itself before the pop.
      const ActiveMember& last = active_.back();
      activeSlot_[last.member] = activeSlot_[a];
      active_[activeSlot_[a]] = last;
      active_.pop_back();
      continue;
    }
    const AxesProjections& p = projections_[a];
    const ActiveMember opened{p.xAxisProjectionMin, p.xAxisProjectionMax + kSweepSlack, p.yAxisProjectionMin,
                              p.yAxisProjectionMax + kSweepSlack, a};
    for (const ActiveMember& b : active_) {
      // Counted rather than chained: most members fail one test or another unpredictably, and
      // the sum needs no branch per test.
      const int met = (opened.xMin <= b.xMaxPadded) + (b.xMin <= opened.xMaxPadded) + (opened.yMin <= b.yMaxPadded) +
                      (b.yMin <= opened.yMaxPadded);
      // Both members are open, so their horizontal extents overlap; the pair is kept only when the
      // x and y extents overlap too.
      if (met == 4) pairs_.push_back({a, b.member});
    }
    // The slot is recorded before the push, so the member can be found again when its right end
    // closes it.
    activeSlot_[a] = static_cast<std::uint32_t>(active_.size());
    active_.push_back(opened);
  }
}

}  // namespace twinnel::render
