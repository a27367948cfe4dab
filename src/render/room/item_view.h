#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/appearance/appearance_context.h"
#include "render/appearance/item_appearance.h"
#include "render/appearance/times_grid.h"
#include "render/room/character_art.h"
#include "render/room/floating_text_view.h"
#include "render/room/loaded_sheet.h"
#include "render/scene/sprite.h"
#include "render/sprites/animation_playback.h"
#include "world/room/item_ref.h"

namespace twinnel::render {

// The frame's time, as the animations see it.
struct FrameTiming {
  double elapsedMs = 0;    // already multiplied by the game speed
  double speedFactor = 1;  // the game speed
  bool paused = false;
};

// What every item view reads in a frame.
struct ItemViewFrame {
  const AppearanceContext& appearance;
  const LoadedSheet& sheet;
  const FrameTiming& timing;
  RenderLayer& frontLayer;
  const TextResources& text;  // without a font, floating texts are not drawn
};

// The drawn side of one item: a position container under the room's items, holding the body
// (offset to the item's near corner) with the item's sprites. The sprites are remade only when
// the item's appearance changes; animations and per-frame adjustments run every frame.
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

 private:
  // One sprite of the body, with its animation when it has one.
  struct Part {
    Sprite* sprite = nullptr;
    std::optional<AnimationPlayback> playback;
    std::size_t shownEntry = 0;
  };

  bool updateCharacterAppearance(const world::LiveItem& item, const AppearanceContext& context);
  void rebuild(const ItemViewFrame& frame);
  void addPart(const SpriteDescriptor& descriptor, const GridCell* cell, const ItemViewFrame& frame);
  void animate(const ItemViewFrame& frame);
  void applyAdjustments(const FrameAdjustments& adjustments, const LoadedSheet& sheet);
  void updateFloatingText(const world::LiveItem& item, const ItemViewFrame& frame);

  SceneNode& items_;
  SceneNode& container_;
  SceneNode& body_;
  world::ItemRef item_;
  AppearanceMemory memory_;
  ItemAppearance appearance_;
  CharacterArt characterArt_;
  CharacterArt chosenCharacterArt_;
  std::vector<Part> parts_;
  std::unique_ptr<FloatingTextView> floatingText_;
  std::vector<GridCell> cells_;
};

}  // namespace twinnel::render
