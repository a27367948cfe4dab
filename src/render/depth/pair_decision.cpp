/*
 * Decides the draw order of two items from their screen hexagons' projections onto three axes.
 * classifyContact reports whether the hexagons are apart, overlapping, or touching across an x or
 * y edge. depthDecision applies the matching rule and returns a signed order, or 0 when no order
 * is needed.
 */
#include "render/depth/pair_decision.h"

#include "render/depth/box_separation.h"
#include "render/depth/touching_order.h"

namespace twinnel::render {

namespace {

// Shared edges within this tolerance do not count as overlap.
constexpr double kOverlapTolerance = 1e-5;
// Ranges closer than this count as touching.
constexpr double kTouchTolerance = -0.1;

bool rangesOverlap(double min1, double max1, double min2, double max2, double tolerance) {
  // Overlap must exceed the tolerance; e.g. [0,10] and [10,20] fail at 1e-5 because 10 < 9.99999
  // is false. At −0.1 they pass, because 10 < 10.1 and 20.1 > 0.
  return max2 - tolerance > min1 && min2 < max1 - tolerance;
}

}  // namespace

HexagonContact classifyContact(const AxesProjections& a, const AxesProjections& b) {
  const auto xRanges = [&](double tolerance) {
    return rangesOverlap(a.xAxisProjectionMin, a.xAxisProjectionMax, b.xAxisProjectionMin, b.xAxisProjectionMax,
                         tolerance);
  };
  const auto yRanges = [&](double tolerance) {
    return rangesOverlap(a.yAxisProjectionMin, a.yAxisProjectionMax, b.yAxisProjectionMin, b.yAxisProjectionMax,
                         tolerance);
  };
  const bool overlapX = xRanges(kOverlapTolerance);
  const bool overlapY = yRanges(kOverlapTolerance);
  const bool overlapZ = rangesOverlap(a.zAxisProjectionMin, a.zAxisProjectionMax, b.zAxisProjectionMin,
                                      b.zAxisProjectionMax, kOverlapTolerance);
  // Without overlap in the z projection the pair is apart, whatever x and y do.
  if (!overlapZ) return HexagonContact::apart;
  if (overlapX && overlapY) return HexagonContact::overlapping;
  // Touching needs real overlap on one axis and only near-contact on the other.
  if (overlapY && xRanges(kTouchTolerance)) return HexagonContact::touchingAcrossX;
  if (overlapX && yRanges(kTouchTolerance)) return HexagonContact::touchingAcrossY;
  return HexagonContact::apart;
}

double depthDecision(const DepthPairItem& a, const DepthPairItem& b, const AxesProjections& projectionsA,
                     const AxesProjections& projectionsB, const world::Xy& angle) {
  switch (classifyContact(projectionsA, projectionsB)) {
    case HexagonContact::apart:
      return 0;
    case HexagonContact::overlapping: {
      double order = separationOrder(a.depthBox, b.depthBox, angle);
      // Real boxes are tried only when the depth boxes give no separation and at least one item
      // has a real box that differs.
      if (order == 0 && (a.realBox || b.realBox)) {
        order = separationOrder(a.realBox ? *a.realBox : a.depthBox, b.realBox ? *b.realBox : b.depthBox, angle);
      }
      // Penetration order is the last resort, for boxes that neither separation test could order.
      return order != 0 ? order : penetrationOrder(a.depthBox, b.depthBox, angle);
    }
    case HexagonContact::touchingAcrossX:
      return touchingOrder(a.depthBox, b.depthBox, angle, TouchingSide::acrossX);
    case HexagonContact::touchingAcrossY:
      return touchingOrder(a.depthBox, b.depthBox, angle, TouchingSide::acrossY);
  }
  // Reached only by a contact value outside the enum's listed cases.
  return 0;
}

}  // namespace twinnel::render
