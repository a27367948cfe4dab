#pragma once

#include <vector>

#include "render/scene/scene_node.h"

namespace twinnel::render {

// The one-pixel white texture that shapes are drawn with, so they batch with sprites. The
// backend provides it.
struct SolidTexture {
  TextureRef white;
};

// A filled axis-aligned rectangle whose top left is at the node's position.
class RectangleShape : public SceneNode {
 public:
  RectangleShape(const SolidTexture& solid, float rectangleWidth, float rectangleHeight, std::uint32_t fillColour)
      : width(rectangleWidth), height(rectangleHeight), fill(fillColour), white_(solid.white) {}

  float width = 0;
  float height = 0;
  std::uint32_t fill = 0xffffff;  // 0xRRGGBB, under the node's tint

  void drawSelf(const DrawState& state, DrawSink& sink) const override;

 private:
  TextureRef white_;
};

// A filled convex polygon, its points in the node's local pixels.
class PolygonShape : public SceneNode {
 public:
  PolygonShape(const SolidTexture& solid, std::vector<Vec2> polygonPoints, std::uint32_t fillColour)
      : points(std::move(polygonPoints)), fill(fillColour), white_(solid.white) {}

  std::vector<Vec2> points;
  std::uint32_t fill = 0xffffff;

  void drawSelf(const DrawState& state, DrawSink& sink) const override;

 private:
  TextureRef white_;
  mutable std::vector<DrawVertex> vertices_;  // reused each frame
};

// The state with a fill colour applied on top of it.
DrawState filledState(const DrawState& state, std::uint32_t fillColour);

}  // namespace twinnel::render
