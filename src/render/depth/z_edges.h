#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "render/depth/depth_broad_phase.h"
#include "render/depth/digraph.h"
#include "world/geometry/records.h"

namespace twinnel::render {

// The broad phase's members' boxes, by member index.
struct DepthMembers {
  std::span<const world::Box> depthBoxes;  // render box where there is one
  std::span<const world::Box> realBoxes;
  std::span<const std::uint8_t> hasRenderBox;
};

// Decides each candidate pair and adds its drawn-before edge to `zEdges`, which must already
// hold the members as nodes; then finalises the graph.
void updateZEdges(std::string_view roomId, const DepthBroadPhase& broadPhase, const DepthMembers& members,
                  const world::Xy& drawingAngle, Digraph& zEdges);

}  // namespace twinnel::render
