#pragma once

#include <unordered_map>

#include "render/gl/gl_texture.h"
#include "render/scene/texture_store.h"

namespace twinnel::render {

// Keeps the uploaded textures alive until released. Needs the GL context for its whole life.
class GlTextureStore final : public TextureStore {
 public:
  TextureRef upload(const RgbaImage& image) override;
  void release(const TextureRef& texture) override { textures_.erase(texture.id); }

  std::size_t size() const { return textures_.size(); }

 private:
  std::unordered_map<std::uint32_t, GlTexture> textures_;
};

}  // namespace twinnel::render
