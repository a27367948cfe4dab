/*
 * Measures where a scene subtree draws by running it through a sink that keeps only extents. It
 * collects vertex positions and leaves out mask shapes. Each filtered subtree is widened by its
 * filters' padding. localBounds draws a node this way with its own position cancelled out.
 */
#include "render/scene/node_bounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "render/scene/scene_drawer.h"
#include "world/error.h"

namespace twinnel::render {

void BoundsSink::triangles(const TextureRef&, std::span<const DrawVertex> vertices) {
  // The depth is above zero while a mask shape is sent and again while it is sent to unmark.
  if (maskShapeDepth_ > 0) return;
  for (const DrawVertex& vertex : vertices) cover({vertex.x, vertex.y, vertex.x, vertex.y});
}

void BoundsSink::beginFilters(std::span<const Filter* const> filters, float scale) {
  // Scopes are kept in a fixed array, so nesting beyond kDeepestFilter throws instead of
  // overflowing.
  if (filterDepth_ == kDeepestFilter) {
    throw Error("filters nest deeper than " + std::to_string(kDeepestFilter) + " levels");
  }
  float padding = 0;
  // The widest padding wins, in target pixels: padding 2 at scale −3 gives 6.
  for (const Filter* filter : filters) padding = std::max(padding, filter->padding * std::abs(scale));
  filterScopes_[filterDepth_++] = {extent_, drewAnything_, padding};
  // Resetting this lets the subtree's own extent be measured apart from what came before it.
  drewAnything_ = false;
}

void BoundsSink::endFilters() {
  const FilterScope& scope = filterScopes_[--filterDepth_];
  const bool filteredAnything = drewAnything_;
  const PixelBounds filtered{extent_.left - scope.padding, extent_.top - scope.padding,
                             extent_.right + scope.padding, extent_.bottom + scope.padding};
  extent_ = scope.before;
  drewAnything_ = scope.drewBefore;
  // The restored extent grows by the padded subtree only if the subtree drew something.
  if (filteredAnything) cover(filtered);
}

void BoundsSink::cover(const PixelBounds& area) {
  // The first area replaces the initial zero rectangle rather than merging with it.
  if (!drewAnything_) {
    extent_ = area;
    drewAnything_ = true;
    return;
  }
  extent_.left = std::min(extent_.left, area.left);
  extent_.top = std::min(extent_.top, area.top);
  extent_.right = std::max(extent_.right, area.right);
  extent_.bottom = std::max(extent_.bottom, area.bottom);
}

PixelBounds BoundsSink::bounds() const { return drewAnything_ ? extent_ : PixelBounds{}; }

PixelBounds localBounds(const SceneNode& node) {
  BoundsSink sink;
  // Undoes the node's own offset, so its position lands on the origin.
  DrawState atOrigin;
  atOrigin.origin = {-node.position.x, -node.position.y};
  drawScene(node, sink, atOrigin);
  return sink.bounds();
}

}  // namespace twinnel::render
