/*
 * Works out where shadows fall on an item's top. A tall column over the receiver picks out the
 * casters whose boxes overlap its footprint at or above its top. A grid test decides whether
 * several casters together cover that footprint. The rest turns a caster's box into a pixel
 * position on the receiver's sprite, using near-corner offsets that callers get from
 * nearCornerWorldOffset for both items.
 */
#include "render/architecture/shadow_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/depth/camera_angles.h"
#include "render/depth/item_config.h"
#include "render/depth/near_corner_offset.h"
#include "render/depth/projection.h"

namespace twinnel::render {

namespace {

constexpr double kSpaceAbovePx = 9999;
// Overlaps and cell widths at or under this size count as none, so boxes that only touch the
// footprint add nothing.
constexpr double kThinnestShadowCell = 1e-4;

// Strict comparisons, so a point on a box's edge is outside it; only cell centres are tested.
bool strictlyInsideFootprint(double x, double y, const world::Box& box) {
  return x > box.x && x < box.x + box.xd && y > box.y && y < box.y + box.yd;
}

}  // namespace

world::Box spaceAbove(const world::Box& receiver) {
  return {receiver.x, receiver.y, receiver.z + receiver.zd, receiver.xd, receiver.yd, kSpaceAbovePx};
}

// Open overlap in plan, so boxes that only share an edge don't count. Closed in z, so a caster
// resting exactly on the receiver's top reaches in.
bool reachesInto(const world::Box& caster, const world::Box& space) {
  return caster.x < space.x + space.xd && space.x < caster.x + caster.xd && caster.y < space.y + space.yd &&
         space.y < caster.y + caster.yd && caster.z <= space.z + space.zd && space.z <= caster.z + caster.zd;
}

// Example: receiver 0..16 square, casters x -4..8 and 8..20, both y -4..20. The x cuts sorted are
// 0,0,8,8,16,16, and zero-width gaps are skipped. The cells are 0..8 and 8..16 across y 0..16,
// with centres (4,8) and (12,8) each inside a caster. All four sides are passed, so the result is
// true.
bool shadowsCoverFootprint(const world::Box& receiver, std::span<const world::Box> casters) {
  std::vector<double> xs{receiver.x, receiver.x + receiver.xd};
  std::vector<double> ys{receiver.y, receiver.y + receiver.yd};
  std::vector<world::Box> overlapping;
  // Sides passed by some overlapping caster: low x, high x, low y, high y.
  bool beyond[4] = {false, false, false, false};
  for (const world::Box& caster : casters) {
    const double left = std::max(caster.x, receiver.x);
    const double right = std::min(caster.x + caster.xd, receiver.x + receiver.xd);
    const double near = std::max(caster.y, receiver.y);
    const double far = std::min(caster.y + caster.yd, receiver.y + receiver.yd);
    if (right - left <= kThinnestShadowCell || far - near <= kThinnestShadowCell) continue;
    overlapping.push_back(caster);
    // Clipped caster edges become cut lines beside the receiver's own edges.
    xs.insert(xs.end(), {left, right});
    ys.insert(ys.end(), {near, far});
    beyond[0] = beyond[0] || caster.x < receiver.x;
    beyond[1] = beyond[1] || caster.x + caster.xd > receiver.x + receiver.xd;
    beyond[2] = beyond[2] || caster.y < receiver.y;
    beyond[3] = beyond[3] || caster.y + caster.yd > receiver.y + receiver.yd;
  }
  if (overlapping.empty() || std::count(std::begin(beyond), std::end(beyond), true) < 2) return false;
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    // Duplicate cut lines give empty cells, which need no covering.
    if (xs[i + 1] - xs[i] < kThinnestShadowCell) continue;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      if (ys[j + 1] - ys[j] < kThinnestShadowCell) continue;
      const double centreX = (xs[i] + xs[i + 1]) / 2;
      const double centreY = (ys[j] + ys[j + 1]) / 2;
      const bool covered = std::any_of(overlapping.begin(), overlapping.end(),
                                       [&](const world::Box& caster) { return strictlyInsideFootprint(centreX, centreY, caster); });
      // One uncovered cell is enough.
      if (!covered) return false;
    }
  }
  return true;
}

// Example: an item 32 wide in x, made of 2 repeats, with its x side near gives x offset 16.
world::Xyz nearCornerWorldOffset(const world::LiveItem& item, const std::optional<RenderBox>& renderBox,
                                 const world::Xy& quarter) {
  if (!hasNearCornerOffset(item.type)) return {};
  const NearSides near = nearSidesOf(quarter);
  const world::Xyz counts = repeatCountsOf(item);
  // A render box with zero x and y extents counts as absent, and the item's own box is used
  // instead.
  const bool sized = renderBox && (renderBox->renderAabb.x != 0 || renderBox->renderAabb.y != 0);
  const double xd = sized ? renderBox->renderAabb.x : item.box().xd;
  const double yd = sized ? renderBox->renderAabb.y : item.box().yd;
  return {near.nearX ? xd / counts.x : 0, near.nearY ? yd / counts.y : 0, 0};
}

world::Xy shadowPosition(const world::Box& caster, const world::Xyz& casterNearCorner,
                         const world::Xyz& casterShadowOffset, const world::Box& receiver,
                         const world::Xyz& receiverNearCorner, const world::Xy& quarter) {
  // Height is always the receiver's zd, so the caster's own height never moves the shadow.
  const world::Xyz relative{
      caster.x - receiver.x - receiverNearCorner.x + casterShadowOffset.x + casterNearCorner.x,
      caster.y - receiver.y - receiverNearCorner.y + casterShadowOffset.y + casterNearCorner.y, receiver.zd};
  const world::Xy projected = projectToScreen(relative, quarter);
  // Rounds halves up: 2.5 gives 3, -2.5 gives -2.
  return {std::floor(projected.x + 0.5), std::floor(projected.y + 0.5)};
}

}  // namespace twinnel::render
