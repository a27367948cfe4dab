/*
 * Rebuilds the offscreen texture and its stenciled framebuffer only when the size changes, checks
 * that the driver can draw into them, and leaves the default framebuffer bound.
 */
#include "render/gl/gl_render_target.h"

#include <epoxy/gl.h>

#include <string>

#include "world/error.h"

namespace twinnel::render {

void GlRenderTarget::resize(int width, int height) {
  if (texture_ && texture_->width() == width && texture_->height() == height) return;
  // The framebuffer is dropped before the texture it draws into.
  framebuffer_.reset();
  texture_.reset();
  texture_.emplace(width, height);
  framebuffer_.emplace(texture_->ref(), GlFramebuffer::Stencil::included);
  const bool complete = framebuffer_->complete();
  // Rebinds the default framebuffer, since creating and checking the new one left it bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    // On failure both are dropped, so empty() is true after the throw.
    framebuffer_.reset();
    texture_.reset();
    throw Error("cannot draw into an offscreen picture of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels");
  }
}

}  // namespace twinnel::render
