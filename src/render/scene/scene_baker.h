#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "render/scene/node_bounds.h"
#include "render/scene/sprite.h"
#include "render/sprites/sprite_tables.h"

// Baking: drawing a container once into a texture, so a sprite can show it in one draw call
// instead of many.

namespace twinnel::render {

class AnimationPlayback;

// The part of a node's local space a bake draws: whole pixels, its top left at the texture's.
struct BakeArea {
  int left = 0;
  int top = 0;
  int width = 1;
  int height = 1;
  friend bool operator==(const BakeArea&, const BakeArea&) = default;
};

// The backend's side of baking. It owns the textures it makes until they are released.
class SceneBaker {
 public:
  virtual ~SceneBaker() = default;
  // A new transparent texture of the area's size showing the node as `localBounds` measures
  // it (at its own position, its scale applied). Fails with the node's tree when it cannot.
  virtual TextureRef bakeNew(const SceneNode& node, const BakeArea& area) = 0;
  // The same into the top left of a texture of this baker at least the area's size, cleared first.
  virtual void bakeInto(const TextureRef& texture, const SceneNode& node, const BakeArea& area) = 0;
  virtual void release(const TextureRef& texture) = 0;
};

// A texture a baker made, released through it when this goes. The baker must outlive it.
class BakedTexture {
 public:
  BakedTexture() = default;
  BakedTexture(SceneBaker& baker, const TextureRef& texture) : baker_(&baker), texture_(texture) {}
  ~BakedTexture() { reset(); }
  BakedTexture(BakedTexture&& other) noexcept;
  BakedTexture& operator=(BakedTexture&& other) noexcept;
  BakedTexture(const BakedTexture&) = delete;
  BakedTexture& operator=(const BakedTexture&) = delete;

  bool holds() const { return baker_ != nullptr; }
  const TextureRef& ref() const { return texture_; }

 private:
  void reset();

  SceneBaker* baker_ = nullptr;
  TextureRef texture_;
};

struct BakeOptions {
  // The texture is at least this big even when the drawing is smaller.
  int minimumWidth = 1;
  int minimumHeight = 1;
};

// The area a drawing of these bounds needs: the minimum rounded down, the extent rounded up,
// and never smaller than asked (nor than one pixel: an empty drawing still gets a texture).
BakeArea bakeAreaFor(const PixelBounds& bounds, const BakeOptions& options);

struct BakedPicture {
  BakedTexture texture;
  // Its pivot is minus the area's top left, so a sprite showing it at the node's position
  // draws where the node drew.
  TextureFrame frame;
};

// Bakes the node into a texture sized to its local bounds. `reusable` is drawn into instead of
// making a new texture when it is big enough; otherwise it is released.
BakedPicture bakeContainerToTexture(SceneBaker& baker, const SceneNode& node, const BakeOptions& options = {},
                                    BakedTexture reusable = {});

// A still sprite showing a baked container; the texture goes with it.
class BakedSprite final : public Sprite {
 public:
  explicit BakedSprite(BakedPicture picture) : Sprite(picture.frame), texture_(std::move(picture.texture)) {}

  // Hands the texture to the sprite that replaces this one; this one must not be drawn after.
  BakedTexture giveUpTexture() { return std::move(texture_); }

 private:
  BakedTexture texture_;
};

// The container as one still sprite at its position, with its label. A sprite (still, baked or
// animated: all of them show one picture at a time) is handed back as it is. `previous`, the
// node the result replaces, gives up its texture for reuse when it is a baked sprite.
std::unique_ptr<Sprite> bakeToSprite(SceneBaker& baker, std::unique_ptr<SceneNode> container,
                                     SceneNode* previous = nullptr, const BakeOptions& options = {});

// One picture per entry of a baked animation, shown in turn at the animation's speed by the
// sprite's owner. The textures go with it.
class BakedAnimatedSprite final : public Sprite {
 public:
  BakedAnimatedSprite(std::vector<BakedPicture> pictures, double animationSpeed);

  std::size_t frameCount() const { return frames_.size(); }
  const TextureFrame& frameAt(std::size_t entry) const { return frames_[entry]; }
  double animationSpeed() const { return animationSpeed_; }
  void showEntry(std::size_t entry) { frame = frames_[entry]; }

 private:
  std::vector<TextureFrame> frames_;
  std::vector<BakedTexture> textures_;
  double animationSpeed_;
};

// A sprite of the baked container whose frame an animation chooses.
struct AnimatedChild {
  Sprite* sprite = nullptr;
  AnimationPlayback* playback = nullptr;
};

// The sheet's picture of that name, as the children's sprites show them.
using FrameLookup = std::function<std::optional<TextureFrame>(std::string_view frameName)>;

// Bakes the container once per entry of its first animated child, stepping every animated child
// on by one entry between bakes; the result plays at `animation`'s speed and sits at the
// container's position. Children keep the pivot they were made with as their frames change,
// like animated sprites in a room, and their playbacks are left unpaused at their own speed.
// Without animated children there is one picture.
std::unique_ptr<BakedAnimatedSprite> bakeToAnimatedSprite(SceneBaker& baker, const SceneNode& container,
                                                          std::span<const AnimatedChild> children,
                                                          const Animation& animation, const FrameLookup& frames,
                                                          const BakeOptions& options = {});

}  // namespace twinnel::render
