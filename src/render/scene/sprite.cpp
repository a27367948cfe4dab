/*
 * Sprites and tiling sprites become textured quads: drawTexturedQuad turns texture pixels into 0
 * to 1 coordinates and sends two triangles of one colour to the sink. Sprite places its frame
 * around the pivot and handles mirroring; TilingSprite repeats its frame from the node's origin.
 */
#include "render/scene/sprite.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace twinnel::render {

Vec2 bottomCentrePivot(int width, int height) {
  // A 16 × 24 frame gets pivot (8, 24).
  return {static_cast<float>(width) * 0.5f, static_cast<float>(height)};
}

void drawTexturedQuad(const DrawState& state, DrawSink& sink, const TextureRef& texture, Vec2 topLeft,
                      Vec2 bottomRight, Vec2 textureTopLeft, Vec2 textureBottomRight) {
  // A texture of zero size is divided as if one pixel wide, so the coordinates stay finite.
  const float textureWidth = static_cast<float>(std::max(texture.width, 1));
  const float textureHeight = static_cast<float>(std::max(texture.height, 1));
  const Vec2 a = state.toTarget(topLeft);
  const Vec2 b = state.toTarget(bottomRight);
  const float u0 = textureTopLeft.x / textureWidth;
  const float u1 = textureBottomRight.x / textureWidth;
  const float v0 = textureTopLeft.y / textureHeight;
  const float v1 = textureBottomRight.y / textureHeight;
  const std::uint32_t colour = state.packedColour();
  const std::array<DrawVertex, 6> vertices{{
      {a.x, a.y, u0, v0, colour},
      {b.x, a.y, u1, v0, colour},
      {a.x, b.y, u0, v1, colour},
      {b.x, a.y, u1, v0, colour},
      {b.x, b.y, u1, v1, colour},
      {a.x, b.y, u0, v1, colour},
  }};
  sink.triangles(texture, vertices);
}

void Sprite::drawSelf(const DrawState& state, DrawSink& sink) const {
  if (frame.width <= 0 || frame.height <= 0) return;
  const float width = static_cast<float>(frame.width);
  const float height = static_cast<float>(frame.height);
  // The sprite mirrors about the pivot, so the pivot stays on the sprite's position.
  const float left = flipX ? frame.pivot.x - width : -frame.pivot.x;
  const Vec2 topLeft{left, -frame.pivot.y};
  const Vec2 bottomRight{left + width, height - frame.pivot.y};
  Vec2 textureLeft{static_cast<float>(frame.x), static_cast<float>(frame.y)};
  Vec2 textureRight{textureLeft.x + width, textureLeft.y + height};
  // Mirroring of the frame and of the sprite cancel when both are set; swapping the u coordinates
  // mirrors the texture.
  if (frame.flipX != flipX) std::swap(textureLeft.x, textureRight.x);
  drawTexturedQuad(state, sink, frame.texture, topLeft, bottomRight, textureLeft, textureRight);
}

void TilingSprite::drawSelf(const DrawState& state, DrawSink& sink) const {
  if (frame.width <= 0 || frame.height <= 0) return;
  const float tileWidth = static_cast<float>(frame.width);
  const float tileHeight = static_cast<float>(frame.height);
  // Width 40 with 16-pixel tiles makes columns 16, 16 and 8; the last is cropped in the texture
  // too, not squeezed.
  for (float top = 0; top < height; top += tileHeight) {
    const float rowHeight = std::min(tileHeight, height - top);
    for (float left = 0; left < width; left += tileWidth) {
      const float columnWidth = std::min(tileWidth, width - left);
      const Vec2 textureTopLeft{static_cast<float>(frame.x), static_cast<float>(frame.y)};
      drawTexturedQuad(state, sink, frame.texture, {left, top}, {left + columnWidth, top + rowHeight},
                       textureTopLeft, {textureTopLeft.x + columnWidth, textureTopLeft.y + rowHeight});
    }
  }
}

}  // namespace twinnel::render
