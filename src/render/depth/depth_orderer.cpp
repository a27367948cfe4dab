/*
 * Runs one frame of depth ordering. update snaps the angle to its quarter, collects the non-timer
 * items and flags the ones that are sorted, and reconciles the cached render boxes against the
 * current item references. It then passes the sorted items' depth and real boxes to the broad
 * phase, builds and topologically sorts the edge graph, and records whether the z indices must be
 * reassigned. assignZIndices reads the sorted list and the flags left by the last update.
 */
#include "render/depth/depth_orderer.h"

#include "render/depth/camera_angles.h"
#include "render/depth/fixed_z_index.h"
#include "render/depth/z_edges.h"
#include "world/error.h"

namespace twinnel::render {

using world::ItemHandle;

DepthOrderer::DepthOrderer(const world::Xy& startQuarter, const ItemRenderExtents& extents)
    : extents_(extents), quarterAngle_(&quarterAngle(startQuarter)), broadPhase_(*quarterAngle_) {}

const std::optional<RenderBox>& DepthOrderer::renderBoxOf(ItemHandle item) const {
  // A function-local empty optional gives a lasting reference for handles past the table.
  static const std::optional<RenderBox> kNone;
  return item < renderBoxes_.size() ? renderBoxes_[item].box : kNone;
}

void DepthOrderer::update(const world::LiveRoom& room, const world::Xy& drawingAngle) {
  const world::Xy& quarter = quarterAngle(drawingAngle);
  // Quarter records are shared, so comparing addresses detects a quarter change. Render boxes
  // depend on the quarter, so all of them are dropped and rebuilt by reconcileRenderBoxes.
  if (&quarter != quarterAngle_) {
    quarterAngle_ = &quarter;
    renderBoxes_.clear();
    broadPhase_.setQuarterAngle(quarter);
  }
  // This must be read before updateManyItems overwrites the stored angle.
  const bool angleChanged = !(drawingAngle == broadPhase_.geometryAngle());
  collectItems(room);
  const bool renderBoxesChanged = reconcileRenderBoxes(room);

  members_.clear();
  depthBoxes_.clear();
  realBoxes_.clear();
  hasRenderBox_.clear();
  // Fixed items stay in items_ for the graph but are left out of the broad phase; the four arrays
  // stay aligned index for index with members_.
  for (const ItemHandle handle : items_) {
    if (!ordered_[handle]) continue;
    const world::Box& box = room.item(handle).box();
    const std::optional<RenderBox>& renderBox = renderBoxes_[handle].box;
    members_.push_back(room.refTo(handle));
    depthBoxes_.push_back(depthBoxOf(box, renderBox));
    realBoxes_.push_back(box);
    hasRenderBox_.push_back(renderBox.has_value());
  }
  broadPhase_.updateManyItems(members_, depthBoxes_, drawingAngle);

  zEdges_.beginRebuild(items_);
  updateZEdges(room.id, broadPhase_, {depthBoxes_, realBoxes_, hasRenderBox_}, drawingAngle, zEdges_);

  const std::span<const ItemHandle> sorted = zEdges_.topologicalSortInPlace();
  sorted_.assign(sorted.begin(), sorted.end());

  zIndicesStale_ = firstFrame_ || room.progression != drawnProgression_ || renderBoxesChanged || angleChanged;
  firstFrame_ = false;
  drawnProgression_ = room.progression;
}

void DepthOrderer::collectItems(const world::LiveRoom& room) {
  items_.clear();
  // Tables indexed by handle only ever grow, never shrink.
  if (ordered_.size() < room.handleLimit()) ordered_.resize(room.handleLimit());
  for (const ItemHandle handle : room.itemsInOrder()) {
    const world::LiveItem& item = room.item(handle);
    if (item.type == world::ItemType::timer) continue;
    items_.push_back(handle);
    // An item with a fixed z index in this quarter is not sorted by depth.
    ordered_[handle] = !fixedZIndexOf(item, *quarterAngle_).has_value();
  }
}

bool DepthOrderer::reconcileRenderBoxes(const world::LiveRoom& room) {
  bool changed = false;
  if (renderBoxes_.size() < room.handleLimit()) renderBoxes_.resize(room.handleLimit());
  for (ItemHandle handle = 0; handle < renderBoxes_.size(); ++handle) {
    RenderBoxEntry& entry = renderBoxes_[handle];
    // Drops an entry whose reference no longer matches the item at its handle, for example when a
    // handle was reused or its item left the room; empty entries are skipped.
    if (entry.item.empty() || (room.contains(handle) && room.refTo(handle) == entry.item)) continue;
    entry = {};
    changed = true;
  }
  for (const ItemHandle handle : items_) {
    RenderBoxEntry& entry = renderBoxes_[handle];
    if (!entry.item.empty()) continue;
    // Fills the missing entries of current items, computed for the current quarter.
    entry = {room.refTo(handle), renderBoxFor(room.item(handle), *quarterAngle_, extents_)};
    changed = true;
  }
  return changed;
}

void DepthOrderer::assignZIndices(const world::LiveRoom& room, ZIndexTarget& target) const {
  for (std::size_t place = 0; place < sorted_.size(); ++place) {
    const ItemHandle handle = sorted_[place];
    if (!target.hasRenderer(handle)) {
      // Every sorted item, fixed or not, must have a renderer; a missing renderer throws with the
      // item's id.
      throw Error("Item id=" + room.item(handle).id + " does not have a renderer - cannot assign a z-index");
    }
    if (ordered_[handle]) target.setZIndex(handle, static_cast<double>(place));
  }
}

}  // namespace twinnel::render
