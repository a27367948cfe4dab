/*
 * Turns scene subtrees into textures through a SceneBaker. BakedTexture is a move-only handle that
 * gives its texture back to the baker on reset. bakeContainerToTexture measures the node, rounds
 * the area out to whole pixels and reuses a texture when it is big enough. The sprite builders
 * wrap one such picture, or one picture per animation entry made by stepping the animated children
 * between bakes.
 */
#include "render/scene/scene_baker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "render/sprites/animation_playback.h"

namespace twinnel::render {

namespace {

bool bakedTextureFits(const BakedTexture& texture, const BakeArea& area) {
  // A larger texture is still reused, since only the area is baked into it.
  return texture.holds() && texture.ref().width >= area.width && texture.ref().height >= area.height;
}

// Moves the playback on by exactly one entry in playing order, whatever its speed or pause, and
// shows the entry's picture on the child's sprite.
void stepAnimatedChild(const AnimatedChild& child, const FrameLookup& frames) {
  AnimationPlayback& playback = *child.playback;
  // Speed and pause are overridden just for this step, so each bake lands on the next entry. The
  // override is lifted afterwards.
  playback.setPaused(false);
  playback.setSpeedOverride(1.0);
  playback.advance(kAnimationEntryMs, 1);
  playback.setSpeedOverride(std::nullopt);
  const std::optional<TextureFrame> shown = frames(playback.currentFrame());
  if (!shown) return;
  // The sprite keeps its pivot across the picture change.
  const Vec2 pivot = child.sprite->frame.pivot;
  child.sprite->frame = *shown;
  child.sprite->frame.pivot = pivot;
}

}  // namespace

BakedTexture::BakedTexture(BakedTexture&& other) noexcept
    : baker_(std::exchange(other.baker_, nullptr)), texture_(other.texture_) {}

BakedTexture& BakedTexture::operator=(BakedTexture&& other) noexcept {
  if (this != &other) {
    // The texture already held is released before taking over the other's.
    reset();
    baker_ = std::exchange(other.baker_, nullptr);
    texture_ = other.texture_;
  }
  return *this;
}

void BakedTexture::reset() {
  // Does nothing for an empty or moved-from handle.
  if (baker_ != nullptr) std::exchange(baker_, nullptr)->release(texture_);
}

BakeArea bakeAreaFor(const PixelBounds& bounds, const BakeOptions& options) {
  // Bounds are rounded outward. For (−2.5, −10.2, 14.1, 3) this gives left −3, top −11, width 18
  // and height 14. Width and height are at least the options' minimums and at least 1, so empty
  // bounds bake a 1×1 area.
  const int left = static_cast<int>(std::floor(bounds.left));
  const int top = static_cast<int>(std::floor(bounds.top));
  const int right = static_cast<int>(std::ceil(bounds.right));
  const int bottom = static_cast<int>(std::ceil(bounds.bottom));
  return {left, top, std::max({right - left, options.minimumWidth, 1}),
          std::max({bottom - top, options.minimumHeight, 1})};
}

BakedPicture bakeContainerToTexture(SceneBaker& baker, const SceneNode& node, const BakeOptions& options,
                                    BakedTexture reusable) {
  const BakeArea area = bakeAreaFor(localBounds(node), options);
  BakedPicture picture;
  // An unfitting reusable texture is dropped when this function returns, which gives it back to
  // the baker.
  if (bakedTextureFits(reusable, area)) {
    baker.bakeInto(reusable.ref(), node, area);
    picture.texture = std::move(reusable);
  } else {
    picture.texture = BakedTexture(baker, baker.bakeNew(node, area));
  }
  picture.frame.texture = picture.texture.ref();
  picture.frame.width = area.width;
  picture.frame.height = area.height;
  // The pivot undoes the area's offset, so the picture sits where the node drew: left −3 gives
  // pivot x 3.
  picture.frame.pivot = {static_cast<float>(-area.left), static_cast<float>(-area.top)};
  return picture;
}

std::unique_ptr<Sprite> bakeToSprite(SceneBaker& baker, std::unique_ptr<SceneNode> container, SceneNode* previous,
                                     const BakeOptions& options) {
  // A container that is already a sprite is returned as it is, unbaked.
  if (dynamic_cast<Sprite*>(container.get()) != nullptr) {
    return std::unique_ptr<Sprite>(static_cast<Sprite*>(container.release()));
  }
  auto* previousBake = dynamic_cast<BakedSprite*>(previous);
  // The previous texture is reused only when the previous node is itself a baked sprite.
  auto baked = std::make_unique<BakedSprite>(bakeContainerToTexture(
      baker, *container, options, previousBake != nullptr ? previousBake->giveUpTexture() : BakedTexture{}));
  baked->position = container->position;
  baked->label = container->label;
  return baked;
}

BakedAnimatedSprite::BakedAnimatedSprite(std::vector<BakedPicture> pictures, double animationSpeed)
    : animationSpeed_(animationSpeed) {
  // Frames and owning textures stay in parallel at the same index.
  for (BakedPicture& picture : pictures) {
    frames_.push_back(picture.frame);
    textures_.push_back(std::move(picture.texture));
  }
  showEntry(0);
}

std::unique_ptr<BakedAnimatedSprite> bakeToAnimatedSprite(SceneBaker& baker, const SceneNode& container,
                                                          std::span<const AnimatedChild> children,
                                                          const Animation& animation, const FrameLookup& frames,
                                                          const BakeOptions& options) {
  // The entry count is the first child's frame count, at least 1. With no children there is one
  // picture.
  const std::size_t entries = children.empty() ? 1 : std::max<std::size_t>(children.front().playback->frameCount(), 1);
  std::vector<BakedPicture> pictures;
  pictures.reserve(entries);
  for (std::size_t entry = 0; entry < entries; ++entry) {
    // Entry 0 is baked as the children stand now; each later entry comes after every child steps
    // once. The children are left stepped on at the end.
    if (entry > 0) {
      for (const AnimatedChild& child : children) stepAnimatedChild(child, frames);
    }
    pictures.push_back(bakeContainerToTexture(baker, container, options));
  }
  auto sprite = std::make_unique<BakedAnimatedSprite>(std::move(pictures), animation.animationSpeed);
  sprite->position = container.position;
  sprite->label = container.label;
  return sprite;
}

}  // namespace twinnel::render
