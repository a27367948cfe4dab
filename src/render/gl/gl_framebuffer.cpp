/*
 * Wraps one GL framebuffer drawing into a single colour texture, with a combined depth-stencil
 * renderbuffer of the texture's size when one is asked for. A move hands over both names and
 * leaves zeros behind, which the destructor skips.
 */
#include "render/gl/gl_framebuffer.h"

#include <epoxy/gl.h>

#include <utility>

namespace twinnel::render {

GlFramebuffer::GlFramebuffer(const TextureRef& texture, Stencil stencil) {
  GLuint name = 0;
  glGenFramebuffers(1, &name);
  name_ = name;
  glBindFramebuffer(GL_FRAMEBUFFER, name_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id, 0);
  // Without a stencil the object's stencil name stays 0, so the destructor deletes no
  // renderbuffer.
  if (stencil == Stencil::none) return;
  GLuint renderbuffer = 0;
  glGenRenderbuffers(1, &renderbuffer);
  stencil_ = renderbuffer;
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.width, texture.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

GlFramebuffer::~GlFramebuffer() {
  const GLuint name = name_;
  const GLuint stencil = stencil_;
  if (name != 0) glDeleteFramebuffers(1, &name);
  if (stencil != 0) glDeleteRenderbuffers(1, &stencil);
}

GlFramebuffer::GlFramebuffer(GlFramebuffer&& other) noexcept
    : name_(std::exchange(other.name_, 0)), stencil_(std::exchange(other.stencil_, 0)) {}

GlFramebuffer& GlFramebuffer::operator=(GlFramebuffer&& other) noexcept {
  // Move assignment swaps, so the moved-from object deletes the names this one held when it is
  // destroyed.
  std::swap(name_, other.name_);
  std::swap(stencil_, other.stencil_);
  return *this;
}

void GlFramebuffer::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, name_); }

bool GlFramebuffer::complete() const {
  bind();
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace twinnel::render
