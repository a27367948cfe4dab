#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/appearance/item_appearance.h"
#include "render/appearance/times_grid.h"
#include "render/architecture/floor_view.h"
#include "render/architecture/shadow_view.h"
#include "render/room/floating_text_view.h"
#include "render/room/item_view_frame.h"
#include "render/room/mirror_view.h"
#include "render/room/playable_view.h"
#include "render/room/sprite_part.h"
#include "world/room/item_ref.h"

namespace twinnel::render {

// The drawn side of one item: a position container under the room's items, holding the body
// (offset to the item's near corner) with the item's sprites. The sprites are remade only when
// the item's appearance changes; animations and per-frame adjustments run every frame. The
// characters are drawn by their own view, floors by theirs, and items that receive shadows show
// them over their sprites. The body flashes just after a switch changed the
// item and bobs on a running belt; the whole item is outlined when a carrier would take it next.
class ItemView {
 public:
  ItemView(SceneNode& items, const world::ItemRef& item, const std::string& itemId);
  ~ItemView();
  ItemView(const ItemView&) = delete;
  ItemView& operator=(const ItemView&) = delete;

  const world::ItemRef& item() const { return item_; }
  SceneNode& container() { return container_; }

  void update(const world::LiveItem& item, const ItemViewFrame& frame, const world::Xy& screenPosition,
              const world::Xy& nearCorner);

  // Where the depth sort broke a cycle, this item is hidden wherever items meant to be in front
  // of it are drawn: each frame, clear, add each such item's view, then apply (which changes
  // the scene only when the list changed).
  void clearCycleMasks() { pendingMasks_.clear(); }
  void addCycleMask(const ItemView& inFront) { pendingMasks_.push_back(&inFront); }
  void applyCycleMasks();

 private:
  void rebuild(const ItemViewFrame& frame);
  void applyAdjustments(const FrameAdjustments& adjustments, const LoadedSheet& sheet);
  void updateFloatingText(const world::LiveItem& item, const ItemViewFrame& frame);
  void updateEffects(const world::LiveItem& item, const ItemViewFrame& frame);
  void updateArchitecture(const world::LiveItem& item, const ItemViewFrame& frame);

  SceneNode& items_;
  std::string itemId_;
  SceneNode& container_;
  SceneNode& body_;
  world::ItemRef item_;
  AppearanceMemory memory_;
  ItemAppearance appearance_;
  std::vector<SpritePart> parts_;
  std::unique_ptr<PlayableView> playable_;
  std::unique_ptr<MirrorView> mirror_;
  std::unique_ptr<FloatingTextView> floatingText_;
  std::unique_ptr<FloorView> floor_;
  std::unique_ptr<ShadowView> shadows_;
  std::vector<GridCell> cells_;
  std::vector<const ItemView*> pendingMasks_;
  std::vector<const ItemView*> shownMasks_;
  SceneNode* maskWrappers_ = nullptr;  // the outermost "maskWith: <id>" container, if any
  bool switchFlashShown_ = false;
  bool carryHighlightShown_ = false;
};

}  // namespace twinnel::render
