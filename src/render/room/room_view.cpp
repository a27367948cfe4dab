/*
 * Keeps the scene for one room in step with it, frame by frame. Each tick re-reads the quarter
 * angle, drops every view when it changes, and updates the depth orderer. It drops views of items
 * that no longer resolve, builds the shared per-frame context, and then creates or updates one
 * view per item, except timers. Last, it lets the orderer push z indices back through hasRenderer
 * and setZIndex when they are stale, and it redoes the masks for broken depth cycles. Views live
 * in a vector indexed by item handle.
 */
#include "render/room/room_view.h"

#include "render/depth/camera_angles.h"
#include "render/depth/near_corner_offset.h"
#include "render/depth/screen_position.h"
#include "render/depth/standard_render_extents.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

// Items sit on whole emulated pixels, so at any engine upscale each covers whole blocks of
// device pixels.
constexpr double kPixelScale = 1;

}  // namespace

// quarter_ is set before orderer_ is built from it, and items_ is added to root_ before
// frontLayer_. Both rely on the member order in the class.
RoomView::RoomView(const world::LiveRoom& room, const LoadedSheet& sheet, const SolidTexture& solid,
                   const world::Xy& drawingAngle, const RoomViewSources& sources)
    : roomId_(room.id),
      sheet_(sheet),
      solid_(solid),
      sources_(sources),
      quarter_(&quarterAngle(drawingAngle)),
      orderer_(*quarter_, standardItemRenderExtents()),
      root_("RoomRenderer (" + room.id + ")"),
      items_(root_.emplaceChild<SceneNode>("items")),
      frontLayer_(root_.emplaceChild<RenderLayer>("frontLayer")) {}

void RoomView::tick(const world::LiveRoom& room, const world::Xy& drawingAngle, const FrameTiming& timing) {
  const world::Xy& quarter = quarterAngle(drawingAngle);
  // The quarter is compared by address, so quarterAngle is taken to hand back one of a fixed set
  // of stored angles.
  if (&quarter != quarter_) {
    // Art, near walls and shadows all change with the quarter: every view starts afresh.
    quarter_ = &quarter;
    views_.clear();
  }
  // The orderer updates before the views are reconciled, so that later z-index pushes and cycle
  // masks match this frame's items.
  orderer_.update(room, drawingAngle);
  reconcileViews(room);
  AppearanceContext appearance{room, *quarter_, drawingAngle, sheet_.tables()};
  appearance.frameMs = timing.elapsedMs;
  appearance.paused = timing.paused;
  appearance.dimmed = room.color.shade == world::Shade::dimmed;
  appearance.gameInPlay = sources_.gameInPlay;
  appearance.settings = sources_.settings;
  appearance.roomHues = sources_.roomHues;
  appearance.uncolourised = sources_.uncolourised;
  std::optional<world::CharacterName> current;
  // A null current-character pointer leaves the optional empty, so no part is highlighted.
  if (sources_.currentCharacter != nullptr) current = *sources_.currentCharacter;
  const ItemViewFrame frame{appearance, sheet_, timing, frontLayer_, sources_.text, filters_, sources_.effectColours,
                            solid_,     current,  sources_.baker};
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    const world::LiveItem& item = room.item(handle);
    // Timers never get a view, so hasRenderer is false for them.
    if (item.type == world::ItemType::timer) continue;
    try {
      const world::Xy nearCorner =
          hasNearCornerOffset(item.type) ? nearCornerOffset(item, *quarter_) : world::Xy{0, 0};
      viewFor(room, handle)
          .update(item, frame, itemScreenPosition(item, drawingAngle, kPixelScale), nearCorner);
    } catch (const std::exception& error) {
      // Rethrows with the item and room ids, nesting the original error, so a failing item can be
      // named.
      throw Error("RoomRenderer: error while ticking item \"" + item.id + "\" in room " + room.id, error);
    }
  }
  // The orderer calls back into hasRenderer and setZIndex, so the views must already exist for
  // this frame.
  if (orderer_.zIndicesStale()) orderer_.assignZIndices(room, *this);
  maskBrokenCycles(room, drawingAngle);
}

// The masks are the views of the items in front themselves: their silhouettes are where they
// are drawn this frame, so nothing is baked.
void RoomView::maskBrokenCycles(const world::LiveRoom& room, const world::Xy& drawingAngle) {
  // Each view's mask list is cleared in full, then refilled, then applied. This replaces each
  // view's masks as a whole rather than adding to the last frame's.
  collectCycleMasks(room, orderer_.zEdges(), drawingAngle, cycleMasks_);
  for (const std::unique_ptr<ItemView>& view : views_) {
    if (view) view->clearCycleMasks();
  }
  for (const CycleMask& mask : cycleMasks_) {
    // A pair where either item has no view, such as a timer, is skipped.
    if (!hasRenderer(mask.masked) || !hasRenderer(mask.mask)) continue;
    views_[mask.masked]->addCycleMask(*views_[mask.mask]);
  }
  for (const std::unique_ptr<ItemView>& view : views_) {
    if (view) view->applyCycleMasks();
  }
}

void RoomView::reconcileViews(const world::LiveRoom& room) {
  // The vector only grows, so every handle below the room's handle limit indexes it.
  if (views_.size() < room.handleLimit()) views_.resize(room.handleLimit());
  bool removed = false;
  for (std::unique_ptr<ItemView>& view : views_) {
    // A view whose item reference no longer resolves is destroyed.
    if (view && room.resolve(view->item()) == nullptr) {
      view.reset();
      removed = true;
    }
  }
  // A gone view may have been another's mask: no view keeps a mask past this point.
  if (!removed) return;
  for (const std::unique_ptr<ItemView>& view : views_) {
    if (!view) continue;
    view->clearCycleMasks();
    view->applyCycleMasks();
  }
}

// Creates the item's view lazily under the items node, holding a reference to the handle and the
// item's id.
ItemView& RoomView::viewFor(const world::LiveRoom& room, world::ItemHandle handle) {
  std::unique_ptr<ItemView>& view = views_[handle];
  if (view) return *view;
  const world::LiveItem& item = room.item(handle);
  view = std::make_unique<ItemView>(items_, room.refTo(handle), item.id);
  return *view;
}

// False for handles past the vector as well as for empty slots.
bool RoomView::hasRenderer(world::ItemHandle item) const { return item < views_.size() && views_[item] != nullptr; }

void RoomView::setZIndex(world::ItemHandle item, double zIndex) {
  // There is no check here, so call this only where hasRenderer holds. The depth is truncated
  // toward zero, so 3.7 becomes 3.
  views_[item]->container().setZIndex(static_cast<int>(zIndex));
}

}  // namespace twinnel::render
