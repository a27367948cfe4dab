#pragma once

#include "render/image/rgba_image.h"
#include "render/scene/draw_sink.h"

namespace twinnel::render {

// Where nodes that make their own pictures (text, baked sprites) put them on the GPU. Each
// texture is released by whoever uploaded it, once nothing shows it any more.
class TextureStore {
 public:
  virtual ~TextureStore() = default;
  virtual TextureRef upload(const RgbaImage& image) = 0;
  virtual void release(const TextureRef& texture) = 0;
};

}  // namespace twinnel::render
