#pragma once

#include <optional>

#include "render/depth/axes_projections.h"
#include "world/geometry/records.h"

namespace twinnel::render {

// How two screen hexagons meet.
enum class HexagonContact {
  apart,
  overlapping,
  // Touching along a side: across world-x edges, or across world-y edges.
  touchingAcrossX,
  touchingAcrossY,
};

HexagonContact classifyContact(const AxesProjections& a, const AxesProjections& b);

// One item of a pair: the box it is ordered by, and its own box when that differs (it has a
// render box).
struct DepthPairItem {
  const world::Box& depthBox;
  const world::Box* realBox;
};

// Positive when A is in front of B (B is drawn first), negative when A is behind, 0 when the
// pair needs no order.
double depthDecision(const DepthPairItem& a, const DepthPairItem& b, const AxesProjections& projectionsA,
                     const AxesProjections& projectionsB, const world::Xy& angle);

}  // namespace twinnel::render
