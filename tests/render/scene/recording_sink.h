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
    batches.push_back({texture, {vertices.begin(), vertices.end()}});
  }

  std::vector<Batch> batches;
};

}  // namespace twinnel::render
