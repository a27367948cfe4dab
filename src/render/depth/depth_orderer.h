#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "render/depth/depth_broad_phase.h"
#include "render/depth/digraph.h"
#include "render/depth/render_box.h"
#include "world/geometry/records.h"
#include "world/room/item_handle.h"
#include "world/room/item_ref.h"
#include "world/room/live_room.h"

namespace twinnel::render {

// Where z indices go: the drawn side of each item.
class ZIndexTarget {
 public:
  virtual ~ZIndexTarget() = default;
  virtual bool hasRenderer(world::ItemHandle item) const = 0;
  virtual void setZIndex(world::ItemHandle item, double zIndex) = 0;
};

// The room renderer's depth ordering, one per shown room: each frame it brings the render boxes
// up to date, finds candidate pairs, decides them into the graph `zEdges` and sorts it. It keeps
// all its memory across frames, so once grown a frame allocates nothing.
class DepthOrderer {
 public:
  DepthOrderer(const world::Xy& startQuarter, const ItemRenderExtents& extents);

  // The four ordering phases of one frame.
  void update(const world::LiveRoom& room, const world::Xy& drawingAngle);

  // Every item but timers, back to front.
  std::span<const world::ItemHandle> sorted() const { return sorted_; }
  const Digraph& zEdges() const { return zEdges_; }
  const DepthBroadPhase& broadPhase() const { return broadPhase_; }
  // The item's render box; none for an item without one or not in the room at the last update.
  const std::optional<RenderBox>& renderBoxOf(world::ItemHandle item) const;

  // Whether the last update moved anything that z indices depend on: it was the first, the room
  // progressed, render boxes came or went, or the view changed.
  bool zIndicesStale() const { return zIndicesStale_; }
  // Gives each ordered item its place in the sorted list as z index; fixed items keep theirs.
  void assignZIndices(const world::LiveRoom& room, ZIndexTarget& target) const;

 private:
  struct RenderBoxEntry {
    world::ItemRef item;  // empty: no entry
    std::optional<RenderBox> box;
  };

  bool reconcileRenderBoxes(const world::LiveRoom& room);
  void collectItems(const world::LiveRoom& room);

  const ItemRenderExtents& extents_;
  const world::Xy* quarterAngle_;
  DepthBroadPhase broadPhase_;
  Digraph zEdges_;
  std::vector<RenderBoxEntry> renderBoxes_;  // by handle
  std::vector<world::ItemHandle> items_;
  std::vector<std::uint8_t> ordered_;  // by handle
  std::vector<world::ItemRef> members_;
  std::vector<world::Box> depthBoxes_;
  std::vector<world::Box> realBoxes_;
  std::vector<std::uint8_t> hasRenderBox_;
  std::vector<world::ItemHandle> sorted_;
  bool firstFrame_ = true;
  bool zIndicesStale_ = true;
  std::int64_t drawnProgression_ = 0;
};

}  // namespace twinnel::render
