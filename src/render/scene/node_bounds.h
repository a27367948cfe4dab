#pragma once

#include <array>
#include <cstddef>

#include "render/scene/scene_node.h"

namespace twinnel::render {

// An axis-aligned rectangle of pixels, y down.
struct PixelBounds {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
  friend bool operator==(const PixelBounds&, const PixelBounds&) = default;
};

// Records the extent of what is drawn into it: the triangles, and around filtered ones the
// padding their filters may paint into. Mask shapes mark where content shows but draw nothing
// themselves, so they are left out.
class BoundsSink final : public DrawSink {
 public:
  void triangles(const TextureRef& texture, std::span<const DrawVertex> vertices) override;
  void beginMaskShape() override { ++maskShapeDepth_; }
  void beginMaskedContent(bool) override { --maskShapeDepth_; }
  void endMask() override { ++maskShapeDepth_; }
  void finishMask() override { --maskShapeDepth_; }
  void beginFilters(std::span<const Filter* const> filters, float scale) override;
  void endFilters() override;

  // What was drawn since the sink was made; empty, at the origin, when nothing was.
  PixelBounds bounds() const;

 private:
  // What was drawn before a filtered subtree, and how far its filters reach beyond it.
  struct FilterScope {
    PixelBounds before;
    bool drewBefore = false;
    float padding = 0;
  };
  static constexpr std::size_t kDeepestFilter = 8;

  void cover(const PixelBounds& area);

  PixelBounds extent_;
  bool drewAnything_ = false;
  int maskShapeDepth_ = 0;  // above zero while a mask's shape is being sent
  std::array<FilterScope, kDeepestFilter> filterScopes_{};
  std::size_t filterDepth_ = 0;
};

// Where a node and its subtree draw, relative to the node's position: the node drawn as if it
// sat at the origin of an untransformed parent, its own scale applied. A sprite placed at the
// node's position then covers the same pixels. Hidden or transparent nodes draw nothing.
PixelBounds localBounds(const SceneNode& node);

}  // namespace twinnel::render
