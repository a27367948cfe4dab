#pragma once

#include <cstdint>

#include "render/image/rgba_image.h"
#include "render/scene/draw_sink.h"

namespace twinnel::render {

// A texture on the GPU, sampled nearest-neighbour and never mip-mapped so pixel art stays
// crisp at any scale. Needs a current GL context for its whole life.
class GlTexture {
 public:
  explicit GlTexture(const RgbaImage& image);
  // Transparent, for drawing into.
  GlTexture(int width, int height);
  ~GlTexture();
  GlTexture(GlTexture&& other) noexcept;
  GlTexture& operator=(GlTexture&& other) noexcept;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  TextureRef ref() const { return {name_, width_, height_}; }
  std::uint32_t name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Replaces the pixels; the image must be the texture's size.
  void upload(const RgbaImage& image);

 private:
  void create(const std::uint8_t* pixels);

  std::uint32_t name_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace twinnel::render
