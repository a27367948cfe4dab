#pragma once

#include <set>

#include "render/scene/texture_store.h"

namespace twinnel::render {

// Hands out numbered textures and remembers which are still held.
class FakeTextureStore final : public TextureStore {
 public:
  TextureRef upload(const RgbaImage& image) override {
    ++uploads;
    held.insert(nextId);
    return {nextId++, image.width, image.height};
  }
  void release(const TextureRef& texture) override { held.erase(texture.id); }

  int uploads = 0;
  std::set<std::uint32_t> held;
  std::uint32_t nextId = 100;
};

}  // namespace twinnel::render
