/*
 * Turns the graph's broken edges into screen masks and works out the order in which items are
 * ticked. collectCycleMasks walks the broken edges of every node. itemTickOrder runs a depth-first
 * visit over the same edges, starting from each item in room order, and marks visited handles in
 * scratch space the caller provides.
 */
#include "render/depth/cycle_masks.h"

#include "render/depth/projection.h"

namespace twinnel::render {

using world::ItemHandle;

namespace {

struct MaskCollection {
  const world::LiveRoom& room;
  const world::Xy& angle;
  ItemHandle masked;
  std::vector<CycleMask>& out;
};

struct TickVisit {
  const Digraph& zEdges;
  std::vector<std::uint8_t>& visited;
  std::vector<ItemHandle>& out;
};

void visitForTick(ItemHandle item, TickVisit& visit) {
  // Flags grow on demand for handles past the scratch length; new flags start at 0, meaning
  // unvisited.
  if (item >= visit.visited.size()) visit.visited.resize(item + std::size_t{1}, 0);
  if (visit.visited[item]) return;
  // The item is marked before its edges are followed, so a cycle of broken edges ends instead of
  // recursing forever.
  visit.visited[item] = 1;
  // Edge ends are visited before the item is appended, so they land earlier in the list.
  visit.zEdges.forEachBrokenEdgeFrom(item, visit, visitForTick);
  visit.out.push_back(item);
}

}  // namespace

void collectCycleMasks(const world::LiveRoom& room, const Digraph& zEdges, const world::Xy& drawingAngle,
                       std::vector<CycleMask>& out) {
  out.clear();
  for (const ItemHandle masked : zEdges.nodes()) {
    MaskCollection collection{room, drawingAngle, masked, out};
    zEdges.forEachBrokenEdgeFrom(masked, collection, [](ItemHandle mask, MaskCollection& into) {
      const world::Box& from = into.room.item(into.masked).box();
      const world::Box& to = into.room.item(mask).box();
      // The offset is the difference between the two box origins, projected to the screen at the
      // drawing angle.
      const world::Xy offset = projectToScreen({to.x - from.x, to.y - from.y, to.z - from.z}, into.angle);
      into.out.push_back({into.masked, mask, offset});
    });
  }
}

void itemTickOrder(std::span<const ItemHandle> roomOrder, const Digraph& zEdges,
                   std::vector<std::uint8_t>& visitedScratch, std::vector<ItemHandle>& out) {
  out.clear();
  // Clears the flags without shrinking them, so the scratch keeps its grown size across calls.
  visitedScratch.assign(visitedScratch.size(), 0);
  TickVisit visit{zEdges, visitedScratch, out};
  for (const ItemHandle item : roomOrder) visitForTick(item, visit);
}

}  // namespace twinnel::render
