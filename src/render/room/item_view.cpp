#include "render/room/item_view.h"

#include "render/appearance/update_appearance.h"
#include "render/depth/item_config.h"

namespace twinnel::render {

ItemView::ItemView(SceneNode& items, const world::ItemRef& item, const std::string& itemId)
    : items_(items),
      container_(items.emplaceChild<SceneNode>("ItemPositionRenderer " + itemId)),
      body_(container_.emplaceChild<SceneNode>("itemGraphics " + itemId)),
      item_(item) {}

ItemView::~ItemView() {
  // The floating text lives in the container: it goes first.
  floatingText_.reset();
  items_.removeChild(container_);
}

void ItemView::update(const world::LiveItem& item, const ItemViewFrame& frame, const world::Xy& screenPosition,
                      const world::Xy& nearCorner) {
  const bool rebuilt = isCharacter(item.type) ? updateCharacterAppearance(item, frame.appearance)
                                              : updateAppearance(item, frame.appearance, memory_, appearance_);
  if (rebuilt) rebuild(frame);
  applyAdjustments(appearance_.frame, frame.sheet);
  animate(frame);
  if (item.type == world::ItemType::floatingText) updateFloatingText(item, frame);
  container_.position = {static_cast<float>(screenPosition.x), static_cast<float>(screenPosition.y)};
  body_.position = {static_cast<float>(nearCorner.x + appearance_.frame.wholeOffset.x),
                    static_cast<float>(nearCorner.y + appearance_.frame.wholeOffset.y)};
}

// The characters' own renderer is still to come: until then they show one pose or walk cycle.
bool ItemView::updateCharacterAppearance(const world::LiveItem& item, const AppearanceContext& context) {
  chooseCharacterArt(item, context, chosenCharacterArt_);
  if (chosenCharacterArt_ == characterArt_ && memory_.built) return false;
  characterArt_ = chosenCharacterArt_;
  memory_.built = true;
  appearance_.sprites.resize(1);
  SpriteDescriptor& descriptor = appearance_.sprites.front();
  descriptor = SpriteDescriptor{};
  (characterArt_.animated ? descriptor.animationId : descriptor.textureId) = characterArt_.name;
  descriptor.flipX = characterArt_.flipX;
  return true;
}

void ItemView::rebuild(const ItemViewFrame& frame) {
  body_.removeChildren();
  parts_.clear();
  for (const SpriteDescriptor& descriptor : appearance_.sprites) {
    if (!isGrid(descriptor.times)) {
      addPart(descriptor, nullptr, frame);
      continue;
    }
    const std::size_t frameCount =
        descriptor.animated() ? animationById(frame.sheet.tables().animations, descriptor.animationId).frames.size()
                              : 0;
    layOutGrid(descriptor, frameCount, cells_);
    for (const GridCell& cell : cells_) addPart(descriptor, &cell, frame);
  }
}

void ItemView::addPart(const SpriteDescriptor& descriptor, const GridCell* cell, const ItemViewFrame& frame) {
  Part& part = parts_.emplace_back();
  part.sprite = &body_.emplaceChild<Sprite>();
  part.sprite->label = descriptor.label;
  part.sprite->flipX = descriptor.flipX;
  const world::Xy offset = cell != nullptr ? cell->offset : world::Xy{0, 0};
  part.sprite->position = {static_cast<float>(descriptor.x + offset.x), static_cast<float>(descriptor.y + offset.y)};
  std::string_view firstFrame = descriptor.textureId;
  if (descriptor.animated()) {
    const Animation& animation = animationById(frame.sheet.tables().animations, descriptor.animationId);
    PlaybackOptions options;
    options.reverse = descriptor.reverse;
    options.playOnce = descriptor.playOnce;
    options.paused = descriptor.paused;
    options.startFramePhase = descriptor.startFramePhase.value_or(0);
    if (cell != nullptr && cell->startFramePhase) options.startFramePhase = *cell->startFramePhase;
    if (cell != nullptr && cell->startEntry) {
      options.startFramePhase = static_cast<double>(*cell->startEntry) / static_cast<double>(animation.frames.size());
    }
    part.playback.emplace(animation, options);
    part.shownEntry = part.playback->currentEntry();
    firstFrame = part.playback->currentFrame();
  }
  // A picture the sheet lacks shows as the sheet's bug marker, so it is seen and reported.
  std::optional<TextureFrame> shown = frame.sheet.frame(firstFrame);
  if (!shown) shown = frame.sheet.frame("thisIsABug");
  part.sprite->frame = shown.value_or(TextureFrame{});
  if (descriptor.pivot) {
    part.sprite->frame.pivot = {static_cast<float>(descriptor.pivot->x), static_cast<float>(descriptor.pivot->y)};
  } else if (descriptor.anchor) {
    part.sprite->frame.pivot = {static_cast<float>(descriptor.anchor->x) * static_cast<float>(part.sprite->frame.width),
                                static_cast<float>(descriptor.anchor->y) * static_cast<float>(part.sprite->frame.height)};
  }
}

void ItemView::animate(const ItemViewFrame& frame) {
  for (Part& part : parts_) {
    if (!part.playback) continue;
    part.playback->setPaused(frame.timing.paused);
    part.playback->advance(frame.timing.elapsedMs, frame.timing.speedFactor);
    part.sprite->visible = part.playback->visible();
    if (part.playback->currentEntry() == part.shownEntry) continue;
    part.shownEntry = part.playback->currentEntry();
    const Vec2 pivot = part.sprite->frame.pivot;
    if (const std::optional<TextureFrame> shown = frame.sheet.frame(part.playback->currentFrame())) {
      part.sprite->frame = *shown;
      // Animated sprites keep the anchoring they were made with.
      part.sprite->frame.pivot = pivot;
    }
  }
}

void ItemView::updateFloatingText(const world::LiveItem& item, const ItemViewFrame& frame) {
  const auto* config = configOf<world::FloatingTextConfig>(item);
  if (config == nullptr || frame.text.font == nullptr || frame.text.textures == nullptr) return;
  if (!floatingText_) floatingText_ = std::make_unique<FloatingTextView>(container_, frame.frontLayer, frame.text, *config);
  floatingText_->update(frame.appearance.room.roomTime, frame.timing.elapsedMs);
}

void ItemView::applyAdjustments(const FrameAdjustments& adjustments, const LoadedSheet& sheet) {
  if (parts_.empty()) return;
  Part& first = parts_.front();
  if (first.playback) {
    first.playback->setSpeedOverride(adjustments.animationSpeed);
    const std::size_t length = first.playback->frameCount();
    switch (adjustments.spring) {
      case SpringCommand::none: break;
      case SpringCommand::playBounce: first.playback->restart(); break;
      case SpringCommand::showCompressed: first.playback->holdAt(length >= 2 ? length - 2 : 0); break;
      case SpringCommand::showReleased: first.playback->holdAt(length - 1); break;
    }
  }
  if (!adjustments.textureOfFirstSprite.empty()) {
    if (const std::optional<TextureFrame> shown = sheet.frame(adjustments.textureOfFirstSprite)) {
      first.sprite->frame = *shown;
    }
  }
  if (adjustments.upperY && parts_.size() > 1) parts_[1].sprite->position.y = static_cast<float>(*adjustments.upperY);
}

}  // namespace twinnel::render
