#pragma once

#include <optional>

#include "render/room/item_art.h"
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

// The drawn side of one item: a position container under the room's items, holding the
// item's sprite. It rebuilds the sprite only when the item's art changes.
class ItemView {
 public:
  ItemView(SceneNode& items, const world::ItemRef& item, const std::string& itemId);
  ~ItemView();
  ItemView(const ItemView&) = delete;
  ItemView& operator=(const ItemView&) = delete;

  const world::ItemRef& item() const { return item_; }
  SceneNode& container() { return container_; }

  void update(const world::LiveItem& item, const ItemArtContext& context, const LoadedSheet& sheet,
              const FrameTiming& timing, const world::Xy& screenPosition, const world::Xy& nearCorner);

 private:
  void rebuild(const LoadedSheet& sheet);
  void showFrame(const LoadedSheet& sheet, std::string_view name);

  SceneNode& items_;
  SceneNode& container_;
  Sprite& sprite_;
  world::ItemRef item_;
  ItemArt art_;
  ItemArt chosen_;
  std::optional<AnimationPlayback> playback_;
  std::size_t shownEntry_ = 0;
};

}  // namespace twinnel::render
