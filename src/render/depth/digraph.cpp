/*
 * Builds a drawn-before graph in two phases and sorts it. beginRebuild sets the node list and
 * clears the edges, and addEdge appends pairs of node indices. finalise then turns those pairs,
 * only when needed, into compressed rows sorted by target (offsets_ and targets_), which the
 * queries and the sort read. topologicalSortInPlace runs an iterative depth-first search over the
 * rows. It writes finished nodes from the back of sorted_ and flags edges into nodes still on the
 * stack as broken. An addEdge after a sort clears finalised_, so the next query rebuilds the rows
 * and clears the broken flags.
 */
#include "render/depth/digraph.h"

#include <algorithm>

#include "world/error.h"

namespace twinnel::render {

namespace {

constexpr std::size_t kInitialEdges = 256;
constexpr std::size_t kInitialNodes = 16;

enum Visit : std::uint8_t { unvisited, inProgress, finished };

}  // namespace

void Digraph::beginRebuild(std::span<const Node> nodes) {
  // Only the previous nodes' slots are reset, not the whole table, so a node dropped from the list
  // no longer maps to an index.
  for (const Node old : nodes_) indexOfNode_[old] = kAbsent;
  nodes_.assign(nodes.begin(), nodes.end());
  for (std::uint32_t i = 0; i < nodes_.size(); ++i) {
    const Node node = nodes_[i];
    if (node >= indexOfNode_.size()) {
      // Grows to the largest of node+1, double the size and 16, so growth is amortised; e.g. size
      // 16 and node 20 gives max(21, 32, 16) = 32.
      indexOfNode_.resize(std::max<std::size_t>({node + std::size_t{1}, 2 * indexOfNode_.size(), kInitialNodes}), kAbsent);
    }
    // If a node is listed twice, its later index wins.
    indexOfNode_[node] = i;
  }
  edgeFrom_.clear();
  edgeTo_.clear();
  edgeFrom_.reserve(kInitialEdges);
  edgeTo_.reserve(kInitialEdges);
  finalised_ = false;
}

void Digraph::addEdge(Node from, Node to) {
  const std::uint32_t source = indexOf(from);
  const std::uint32_t target = indexOf(to);
  if (source == kAbsent || target == kAbsent) throw Error("addEdge with a node not in the graph");
  edgeFrom_.push_back(source);
  edgeTo_.push_back(target);
  finalised_ = false;
}

void Digraph::finalise() const {
  if (finalised_) return;
  // Counting sort: each source's edge count goes one slot to the right, and the prefix sum turns
  // the counts into row starts; e.g. edges from 0, 0, 1 over two nodes give counts [0,2,1] and
  // then starts [0,2,3].
  offsets_.assign(nodes_.size() + 1, 0);
  for (const std::uint32_t source : edgeFrom_) ++offsets_[source + 1];
  for (std::size_t i = 1; i < offsets_.size(); ++i) offsets_[i] += offsets_[i - 1];
  targets_.resize(edgeTo_.size());
  broken_.assign(edgeTo_.size(), 0);
  // Each row's start serves as its fill cursor, which leaves it at the next row's start.
  for (std::size_t edge = 0; edge < edgeFrom_.size(); ++edge) targets_[offsets_[edgeFrom_[edge]]++] = edgeTo_[edge];
  // After filling, each start has moved to the next row's start ([2,3,3] in the example). Shifting
  // right by one and zeroing the first entry restores [0,2,3].
  std::copy_backward(offsets_.begin(), offsets_.end() - 1, offsets_.end());
  offsets_[0] = 0;
  for (std::size_t source = 0; source < nodes_.size(); ++source) {
    // Sorted rows let rowHasTarget binary-search; duplicate edges stay as separate entries.
    std::sort(targets_.begin() + offsets_[source], targets_.begin() + offsets_[source + 1]);
  }
  finalised_ = true;
}

bool Digraph::rowHasTarget(std::uint32_t source, std::uint32_t target) const {
  // Reads the compressed rows, so callers must finalise first.
  return std::binary_search(targets_.begin() + offsets_[source], targets_.begin() + offsets_[source + 1], target);
}

bool Digraph::hasEdge(Node from, Node to) const {
  const std::uint32_t source = indexOf(from);
  const std::uint32_t target = indexOf(to);
  if (source == kAbsent || target == kAbsent) return false;
  finalise();
  return rowHasTarget(source, target);
}

std::span<const Digraph::Node> Digraph::topologicalSortInPlace() {
  finalise();
  // Clears flags from an earlier sort so that forEachBrokenEdgeFrom reports only this sort's
  // breaks.
  std::fill(broken_.begin(), broken_.end(), 0);
  visit_.assign(nodes_.size(), unvisited);
  sorted_.resize(nodes_.size());
  std::size_t written = nodes_.size();
  // Roots run from the last node to the first while finished nodes fill sorted_ from the back, so
  // with no edges node n-1 lands at n-1 and the input order is kept.
  for (std::uint32_t root = static_cast<std::uint32_t>(nodes_.size()); root-- > 0;) {
    if (visit_[root] != unvisited) continue;
    visit_[root] = inProgress;
    // edgesLeft counts down, so each row is walked from its highest target index to its lowest.
    stack_.push_back({root, offsets_[root + 1] - offsets_[root]});
    while (!stack_.empty()) {
      // This reference is not used after the push_back below in the same pass, since push_back may
      // reallocate stack_.
      Frame& top = stack_.back();
      if (top.edgesLeft == 0) {
        visit_[top.node] = finished;
        sorted_[--written] = nodes_[top.node];
        stack_.pop_back();
        continue;
      }
      const std::uint32_t edge = offsets_[top.node] + --top.edgesLeft;
      const std::uint32_t target = targets_[edge];
      // A target still in progress is on the current path, so this edge closes a cycle; flagging
      // it and not descending lets every node still finish exactly once.
      if (visit_[target] == inProgress) {
        broken_[edge] = 1;
      } else if (visit_[target] == unvisited) {
        visit_[target] = inProgress;
        stack_.push_back({target, offsets_[target + 1] - offsets_[target]});
      }
    }
  }
  return sorted_;
}

}  // namespace twinnel::render
