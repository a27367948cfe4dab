/*
 * A DrawSink for tests that stores each triangle batch and each masking call in arrival order.
 * Tests can then compare draw and mask sequences after drawScene returns.
 */
#pragma once

#include <vector>

#include "render/scene/draw_sink.h"

namespace twinnel::render {

// Keeps every triangle the scene sends, with its texture, in order.
class RecordingSink final : public DrawSink {
 public:
  struct Batch {
    TextureRef texture;
    std::vector<DrawVertex> vertices;
  };

  void triangles(const TextureRef& texture, std::span<const DrawVertex> vertices) override {
    // Copies the vertices, since a span does not own what it views.
    batches.push_back({texture, {vertices.begin(), vertices.end()}});
  }
  void beginMaskShape() override { maskSteps.push_back(MaskStep::beginShape); }
  void beginMaskedContent(bool inverse) override {
    maskSteps.push_back(inverse ? MaskStep::beginInverseContent : MaskStep::beginContent);
  }
  void endMask() override { maskSteps.push_back(MaskStep::end); }
  void finishMask() override { maskSteps.push_back(MaskStep::finish); }

  enum class MaskStep { beginShape, beginContent, beginInverseContent, end, finish };

  std::vector<Batch> batches;
  std::vector<MaskStep> maskSteps;
};

}  // namespace twinnel::render
