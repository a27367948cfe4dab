#pragma once

#include "render/scene/scene_node.h"

namespace twinnel::render {

// A rectangle of a texture and the point of it that sits on the sprite's position.
struct TextureFrame {
  TextureRef texture;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  Vec2 pivot;          // in frame pixels, measured on the picture as shown
  bool flipX = false;  // the texture's pixels are shown mirrored left to right
};

// The frame's pivot when it names none: its bottom centre.
Vec2 bottomCentrePivot(int width, int height);

// Shows one frame. Animated sprites are sprites whose frame their owner changes as time passes.
class Sprite : public SceneNode {
 public:
  Sprite() = default;
  explicit Sprite(const TextureFrame& spriteFrame) : frame(spriteFrame) {}

  TextureFrame frame;
  bool flipX = false;  // mirrored about the pivot, on top of the frame's own mirroring

  void drawSelf(const DrawState& state, DrawSink& sink) const override;
};

// Repeats one frame over a rectangle whose top left is at the node's position.
class TilingSprite : public SceneNode {
 public:
  TilingSprite(const TextureFrame& tile, float tilingWidth, float tilingHeight)
      : frame(tile), width(tilingWidth), height(tilingHeight) {}

  TextureFrame frame;
  float width = 0;
  float height = 0;

  void drawSelf(const DrawState& state, DrawSink& sink) const override;
};

// Emits a quad of the texture rectangle [u0, u1] x [v0, v1] (texture pixels) at the target
// rectangle [x0, x1] x [y0, y1] (local pixels).
void drawTexturedQuad(const DrawState& state, DrawSink& sink, const TextureRef& texture, Vec2 topLeft,
                      Vec2 bottomRight, Vec2 textureTopLeft, Vec2 textureBottomRight);

}  // namespace twinnel::render
