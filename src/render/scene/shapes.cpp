/*
 * Shapes draw through the sprite triangle path with a one-pixel white texture, so their whole
 * colour comes from the vertex colour that filledState multiplies.
 */
#include "render/scene/shapes.h"

#include "render/scene/sprite.h"

namespace twinnel::render {

DrawState filledState(const DrawState& state, std::uint32_t fillColour) {
  DrawState filled = state;
  // Fill 0xff0000 under white gives red 1 and green and blue 0; alpha is left as inherited.
  filled.red *= static_cast<float>((fillColour >> 16) & 0xffu) / 255.0f;
  filled.green *= static_cast<float>((fillColour >> 8) & 0xffu) / 255.0f;
  filled.blue *= static_cast<float>(fillColour & 0xffu) / 255.0f;
  return filled;
}

void RectangleShape::drawSelf(const DrawState& state, DrawSink& sink) const {
  if (width <= 0 || height <= 0) return;
  drawTexturedQuad(filledState(state, fill), sink, white_, {0, 0}, {width, height}, {0, 0}, {1, 1});
}

void PolygonShape::drawSelf(const DrawState& state, DrawSink& sink) const {
  if (points.size() < 3) return;
  const std::uint32_t colour = filledState(state, fill).packedColour();
  vertices_.clear();
  // A fan from the first point covers a convex polygon.
  const auto vertexAt = [&](const Vec2& local) {
    const Vec2 target = state.toTarget(local);
    // Texture coordinates 0.5 sample the centre of the white pixel.
    return DrawVertex{target.x, target.y, 0.5f, 0.5f, colour};
  };
  // A fan gives n points n − 2 triangles: a square's four give (0, 1, 2) and (0, 2, 3).
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    vertices_.push_back(vertexAt(points[0]));
    vertices_.push_back(vertexAt(points[i]));
    vertices_.push_back(vertexAt(points[i + 1]));
  }
  sink.triangles(white_, vertices_);
}

}  // namespace twinnel::render
