#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace twinnel::render {

// A graph of drawn-before edges over small dense integer nodes (item handles): an edge u → v
// means u is drawn before v. Edges are kept in compressed rows, each sorted by target node
// index; all storage is reused across rebuilds. Queries finalise the rows first if edges were
// added since, so they are cached state rather than part of the graph's value.
class Digraph {
 public:
  using Node = std::uint32_t;

  // Clears the edges and takes the nodes in order; the order is the sort's tie-break.
  void beginRebuild(std::span<const Node> nodes);
  // Both nodes must be in the graph.
  void addEdge(Node from, Node to);
  void finalise() const;

  std::span<const Node> nodes() const { return nodes_; }
  bool hasEdge(Node from, Node to) const;

  // Whether some node satisfying `predicate`, scanned in node order, has an edge to `node`.
  template <typename Predicate>
  bool scanForEdgeToMatching(Node node, Predicate&& predicate) const {
    const std::uint32_t target = indexOf(node);
    if (target == kAbsent) return false;
    finalise();
    for (std::uint32_t source = 0; source < nodes_.size(); ++source) {
      if (predicate(nodes_[source]) && rowHasTarget(source, target)) return true;
    }
    return false;
  }

  // The targets of the edges from `node` that the last sort broke.
  template <typename Context, typename Callback>
  void forEachBrokenEdgeFrom(Node node, Context& context, Callback&& callback) const {
    const std::uint32_t source = indexOf(node);
    if (source == kAbsent) return;
    finalise();
    for (std::uint32_t edge = offsets_[source]; edge < offsets_[source + 1]; ++edge) {
      if (broken_[edge]) callback(nodes_[targets_[edge]], context);
    }
  }

  // Every node once, each unbroken edge's source before its target. Edges that would close a
  // cycle are broken (and reported by forEachBrokenEdgeFrom) until the next sort. With no
  // edges the nodes keep their order.
  std::span<const Node> topologicalSortInPlace();

 private:
  static constexpr std::uint32_t kAbsent = ~std::uint32_t{0};

  std::uint32_t indexOf(Node node) const { return node < indexOfNode_.size() ? indexOfNode_[node] : kAbsent; }
  bool rowHasTarget(std::uint32_t source, std::uint32_t target) const;

  std::vector<Node> nodes_;
  std::vector<std::uint32_t> indexOfNode_;  // by node value
  std::vector<std::uint32_t> edgeFrom_;     // node indices of edges added since beginRebuild
  std::vector<std::uint32_t> edgeTo_;
  mutable bool finalised_ = true;
  mutable std::vector<std::uint32_t> offsets_{0};
  mutable std::vector<std::uint32_t> targets_;
  mutable std::vector<std::uint8_t> broken_;
  // Sort scratch.
  std::vector<std::uint8_t> visit_;
  struct Frame {
    std::uint32_t node;
    std::uint32_t edgesLeft;
  };
  std::vector<Frame> stack_;
  std::vector<Node> sorted_;
};

}  // namespace twinnel::render
