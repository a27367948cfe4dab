/*
 * Keeps one item's scene nodes in step with the world each frame. Construction adds a position
 * container under the room's item node, with a body inside it. update sends characters to a
 * PlayableView; other items go through the appearance update, and their sprites are remade only
 * when that reports a change. Mirror, floating text, floor and shadow views are made lazily the
 * first time the item needs them. Effects are filter swaps made only when a state flips, and cycle
 * masks reparent the body under a chain of inverse-mask wrappers.
 */
#include "render/room/item_view.h"

#include "render/appearance/update_appearance.h"
#include "render/architecture/shadow_tables.h"
#include "render/depth/item_config.h"
#include "render/room/item_effects.h"

namespace twinnel::render {

// The container and body are held by reference into the scene tree, so the destructor must detach
// the container itself.
ItemView::ItemView(SceneNode& items, const world::ItemRef& item, const std::string& itemId)
    : items_(items),
      itemId_(itemId),
      container_(items.emplaceChild<SceneNode>("ItemPositionRenderer " + itemId)),
      body_(container_.emplaceChild<SceneNode>("itemGraphics " + itemId)),
      item_(item) {}

ItemView::~ItemView() {
  // The floating text and the reflections live in the container: they go first.
  floatingText_.reset();
  mirror_.reset();
  shadows_.reset();
  floor_.reset();
  // Detaching the container takes the body, its sprites and any mask wrappers with it.
  items_.removeChild(container_);
}

void ItemView::update(const world::LiveItem& item, const ItemViewFrame& frame, const world::Xy& screenPosition,
                      const world::Xy& nearCorner) {
  if (isCharacter(item.type)) {
    // Made on the first frame and reused after that; characters skip the sprite parts and
    // adjustments of the other branch.
    if (!playable_) playable_ = std::make_unique<PlayableView>(body_, item.type);
    playable_->update(item, frame);
  } else {
    // updateAppearance fills appearance_ and returns true only when the sprites changed.
    // Adjustments and animation still run every frame.
    if (updateAppearance(item, frame.appearance, memory_, appearance_)) rebuild(frame);
    applyAdjustments(appearance_.frame, frame.sheet);
    for (SpritePart& part : parts_) part.animate(frame.timing, frame.sheet);
  }
  // A reflection's frame has reflection set, so reflected mirrors never make mirrors of their own.
  if (item.type == world::ItemType::mirror && !frame.appearance.reflection) {
    if (!mirror_) mirror_ = std::make_unique<MirrorView>(body_, frame.solid);
    mirror_->update(item, frame, isFaceOn(mirrorNumber(item, frame.appearance)));
  }
  if (item.type == world::ItemType::floatingText) updateFloatingText(item, frame);
  updateArchitecture(item, frame);
  updateEffects(item, frame);
  container_.position = {static_cast<float>(screenPosition.x), static_cast<float>(screenPosition.y)};
  // Uncolourised drawing rounds the bob to whole pixels. Only the body moves with it; the
  // container stays at the screen position.
  const double bob = conveyorBob(item, frame.appearance.room, frame.appearance.uncolourised);
  body_.position = {static_cast<float>(nearCorner.x + appearance_.frame.wholeOffset.x),
                    static_cast<float>(nearCorner.y + appearance_.frame.wholeOffset.y + bob)};
}

// Each mask wraps the body in a container of its own, innermost last.
void ItemView::applyCycleMasks() {
  // The lists compare pointers in order, so an unchanged frame touches no scene nodes.
  if (pendingMasks_ == shownMasks_) return;
  shownMasks_ = pendingMasks_;
  // Detaches the body from whichever node holds it now, the container or the innermost wrapper.
  std::unique_ptr<SceneNode> body = body_.parent()->removeChild(body_);
  // Removing the outermost wrapper removes the whole old chain beneath it.
  if (maskWrappers_ != nullptr) container_.removeChild(*maskWrappers_);
  maskWrappers_ = nullptr;
  SceneNode* holder = &container_;
  // With masks A then B, the tree becomes container > maskWith A > maskWith B > body. With no
  // masks, the body goes straight back under the container.
  for (const ItemView* inFront : shownMasks_) {
    SceneNode& wrapper = holder->emplaceChild<SceneNode>("maskWith: " + inFront->itemId_);
    wrapper.mask = &inFront->container_;
    wrapper.inverseMask = true;
    if (maskWrappers_ == nullptr) maskWrappers_ = &wrapper;
    holder = &wrapper;
  }
  holder->addChild(std::move(body));
}

void ItemView::rebuild(const ItemViewFrame& frame) {
  // Old sprites leave the body before their parts are dropped.
  for (const SpritePart& part : parts_) body_.removeChild(*part.sprite);
  parts_.clear();
  for (const SpriteDescriptor& descriptor : appearance_.sprites) {
    if (!isGrid(descriptor.times)) {
      parts_.push_back(makeSpritePart(body_, descriptor, nullptr, frame.sheet));
      continue;
    }
    // layOutGrid gets the animation's frame count for animated descriptors and 0 for stills;
    // cells_ is reused across rebuilds.
    const std::size_t frameCount =
        descriptor.animated() ? animationById(frame.sheet.tables().animations, descriptor.animationId).frames.size()
                              : 0;
    layOutGrid(descriptor, frameCount, cells_);
    for (const GridCell& cell : cells_) parts_.push_back(makeSpritePart(body_, descriptor, &cell, frame.sheet));
  }
  // A mirror's front and cap cover the reflections in its glass.
  for (SpritePart& part : parts_) {
    // Index 2 sits above the reflections node, which is at 1.
    if (part.sprite->label == kInFrontOfGlass) part.sprite->setZIndex(2);
  }
}

// Filters change only when an effect starts or ends.
void ItemView::updateEffects(const world::LiveItem& item, const ItemViewFrame& frame) {
  const bool flashing = flashingAfterSwitch(item, frame.appearance.room.roomTime);
  // The flash sets the body's filters and the highlight sets the container's, so neither one
  // clears the other.
  if (flashing != switchFlashShown_) {
    switchFlashShown_ = flashing;
    if (flashing) {
      switchFlashFilters(item, frame, body_.filters);
    } else {
      body_.filters.clear();
    }
  }
  const bool highlighted = shownAsNextToCarry(item);
  if (highlighted != carryHighlightShown_) {
    carryHighlightShown_ = highlighted;
    container_.filters.clear();
    if (highlighted) container_.filters.push_back(&frame.filters.outline(frame.effectColours.carry));
  }
}

void ItemView::updateArchitecture(const world::LiveItem& item, const ItemViewFrame& frame) {
  if (item.type == world::ItemType::floor) {
    if (!floor_) floor_ = std::make_unique<FloorView>(body_);
    floor_->update(item, {frame.appearance, frame.sheet, frame.filters, frame.solid, frame.effectColours.outline,
                          frame.baker});
  }
  // Shadows go on the body, over its sprites, and are keyed by this view's item handle.
  if (!receivesShadows(item)) return;
  if (!shadows_) shadows_ = std::make_unique<ShadowView>(body_);
  shadows_->update(item, item_.handle, {frame.appearance, frame.sheet, frame.timing, frame.filters});
}

void ItemView::updateFloatingText(const world::LiveItem& item, const ItemViewFrame& frame) {
  const auto* config = configOf<world::FloatingTextConfig>(item);
  // A floating text is drawn only with a config, a font and textures; its view is made once and
  // then reused.
  if (config == nullptr || frame.text.font == nullptr || frame.text.textures == nullptr) return;
  if (!floatingText_) {
    floatingText_ = std::make_unique<FloatingTextView>(container_, frame.frontLayer, frame.text, *config);
  }
  floatingText_->update(frame.appearance.room.roomTime, frame.timing.elapsedMs);
}

void ItemView::applyAdjustments(const FrameAdjustments& adjustments, const LoadedSheet& sheet) {
  // Adjustments mostly steer the first part. Held steps reach every part, and upperY moves the
  // second.
  if (parts_.empty()) return;
  SpritePart& first = parts_.front();
  if (first.playback) {
    first.playback->setSpeedOverride(adjustments.animationSpeed);
    const std::size_t length = first.playback->frameCount();
    switch (adjustments.spring) {
      case SpringCommand::none: break;
      case SpringCommand::playBounce: first.playback->restart(); break;
      // A 5-frame spring holds frame 3 when compressed and frame 4 when released; a 1-frame one
      // holds 0 when compressed.
      case SpringCommand::showCompressed: first.playback->holdAt(length >= 2 ? length - 2 : 0); break;
      case SpringCommand::showReleased: first.playback->holdAt(length - 1); break;
    }
  }
  if (!adjustments.textureOfFirstSprite.empty()) {
    // A name the sheet lacks leaves the sprite's frame unchanged.
    if (const std::optional<TextureFrame> shown = sheet.frame(adjustments.textureOfFirstSprite)) {
      first.sprite->frame = *shown;
    }
  }
  if (adjustments.heldAnimationStep) {
    // Light beams: every segment on the same entry, which follows room time.
    for (SpritePart& part : parts_) {
      // A held step of 7 on a 3-frame segment holds frame 1.
      if (part.playback) part.playback->holdAt(*adjustments.heldAnimationStep % part.playback->frameCount());
    }
  }
  // A single-part item ignores upperY.
  if (adjustments.upperY && parts_.size() > 1) parts_[1].sprite->position.y = static_cast<float>(*adjustments.upperY);
}

}  // namespace twinnel::render
