#pragma once

#include <cstdint>

#include "render/scene/draw_sink.h"

namespace twinnel::render {

// A framebuffer drawing into one texture, with a depth-stencil buffer of its own when masks are
// drawn into it. The texture must outlive it. Needs a current GL context for its whole life.
class GlFramebuffer {
 public:
  enum class Stencil { none, included };

  // Leaves the new framebuffer bound.
  GlFramebuffer(const TextureRef& texture, Stencil stencil);
  ~GlFramebuffer();
  GlFramebuffer(GlFramebuffer&& other) noexcept;
  GlFramebuffer& operator=(GlFramebuffer&& other) noexcept;
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  void bind() const;
  // Binds it and answers whether the driver can draw into it.
  bool complete() const;

 private:
  std::uint32_t name_ = 0;
  std::uint32_t stencil_ = 0;  // 0 without
};

}  // namespace twinnel::render
