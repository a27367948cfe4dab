/*
 * Turns the broad phase's candidate pairs into edges of the depth graph. depthDecision decides
 * each pair: a positive answer adds an edge from b's member to a's, a negative one from a's to
 * b's, and zero adds none. The graph is finalised once, after all pairs.
 */
#include "render/depth/z_edges.h"

#include <string>

#include "render/depth/pair_decision.h"
#include "world/error.h"

namespace twinnel::render {

void updateZEdges(std::string_view roomId, const DepthBroadPhase& broadPhase, const DepthMembers& members,
                  const world::Xy& drawingAngle, Digraph& zEdges) {
  try {
    for (const DepthBroadPhase::CandidatePair& pair : broadPhase.candidatePairs()) {
      // Items without a render box pass a null real box, so the decision sees only the depth box.
      const auto itemAt = [&](std::uint32_t index) {
        return DepthPairItem{members.depthBoxes[index], members.hasRenderBox[index] ? &members.realBoxes[index] : nullptr};
      };
      const double order = depthDecision(itemAt(pair.a), itemAt(pair.b), broadPhase.axesProjections(pair.a),
                                         broadPhase.axesProjections(pair.b), drawingAngle);
      if (order > 0) zEdges.addEdge(broadPhase.member(pair.b), broadPhase.member(pair.a));
      if (order < 0) zEdges.addEdge(broadPhase.member(pair.a), broadPhase.member(pair.b));
    }
    zEdges.finalise();
  } catch (const std::exception& cause) {
    throw Error("error updating Z edges in room \"" + std::string(roomId) + "\"", cause);
  }
}

}  // namespace twinnel::render
