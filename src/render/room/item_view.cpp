#include "render/room/item_view.h"

namespace twinnel::render {

ItemView::ItemView(SceneNode& items, const world::ItemRef& item, const std::string& itemId)
    : items_(items),
      container_(items.emplaceChild<SceneNode>("ItemPositionRenderer " + itemId)),
      sprite_(container_.emplaceChild<Sprite>()),
      item_(item) {}

ItemView::~ItemView() { items_.removeChild(container_); }

void ItemView::update(const world::LiveItem& item, const ItemArtContext& context, const LoadedSheet& sheet,
                      const FrameTiming& timing, const world::Xy& screenPosition, const world::Xy& nearCorner) {
  chooseItemArt(item, context, chosen_);
  if (chosen_ != art_) {
    art_ = chosen_;
    rebuild(sheet);
  }
  if (playback_) {
    playback_->setPaused(timing.paused);
    playback_->advance(timing.elapsedMs, timing.speedFactor);
    if (playback_->currentEntry() != shownEntry_) {
      shownEntry_ = playback_->currentEntry();
      showFrame(sheet, playback_->currentFrame());
    }
    sprite_.visible = playback_->visible();
  }
  container_.position = {static_cast<float>(screenPosition.x), static_cast<float>(screenPosition.y)};
  sprite_.position = {static_cast<float>(nearCorner.x), static_cast<float>(nearCorner.y)};
}

void ItemView::rebuild(const LoadedSheet& sheet) {
  playback_.reset();
  sprite_.flipX = art_.flipX;
  sprite_.visible = !art_.name.empty();
  if (art_.name.empty()) return;
  if (!art_.animated) return showFrame(sheet, art_.name);
  playback_.emplace(animationById(sheet.tables().animations, art_.name), PlaybackOptions{});
  shownEntry_ = playback_->currentEntry();
  showFrame(sheet, playback_->currentFrame());
}

void ItemView::showFrame(const LoadedSheet& sheet, std::string_view name) {
  // A picture the sheet lacks shows as the sheet's bug marker, so it is seen and reported.
  std::optional<TextureFrame> frame = sheet.frame(name);
  if (!frame) frame = sheet.frame("thisIsABug");
  sprite_.frame = frame.value_or(TextureFrame{});
}

}  // namespace twinnel::render
