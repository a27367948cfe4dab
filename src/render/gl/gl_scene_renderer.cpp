#include "render/gl/gl_scene_renderer.h"

#include <epoxy/gl.h>

#include <cstring>

#include "render/scene/scene_drawer.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

RgbaImage onePixel(Rgba colour) {
  RgbaImage image(1, 1);
  image.set(0, 0, colour);
  return image;
}

float clearChannel(std::uint32_t colour, int shift) {
  return static_cast<float>((colour >> shift) & 0xffu) / 255.0f;
}

// A framebuffer that draws into one texture while it lives, and gives the window back after.
class TextureFramebuffer {
 public:
  explicit TextureFramebuffer(const TextureRef& texture) {
    glGenFramebuffers(1, &name_);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id, 0);
    // Masks need a stencil.
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.width, texture.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  }
  ~TextureFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &name_);
    glDeleteRenderbuffers(1, &stencil_);
  }
  TextureFramebuffer(const TextureFramebuffer&) = delete;
  TextureFramebuffer& operator=(const TextureFramebuffer&) = delete;

  bool complete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

 private:
  GLuint name_ = 0;
  GLuint stencil_ = 0;
};

}  // namespace

GlSceneRenderer::GlSceneRenderer() : white_(onePixel({255, 255, 255, 255})), solid_{white_.ref()} {}

void GlSceneRenderer::renderToScreen(const SceneNode& root, int width, int height, std::uint32_t clearColour,
                                     const DrawState& base) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glClearColor(clearChannel(clearColour, 16), clearChannel(clearColour, 8), clearChannel(clearColour, 0), 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  batcher_.begin(width, height, TargetRows::bottomUp);
  drawScene(root, batcher_, base);
  batcher_.flush();
  lastDrawCalls_ = batcher_.drawCalls();
}

GlTexture GlSceneRenderer::renderToTexture(const SceneNode& root, int width, int height, Vec2 origin) {
  GlTexture texture(width, height);
  renderIntoTexture(root, texture.ref(), origin);
  return texture;
}

void GlSceneRenderer::renderIntoTexture(const SceneNode& root, const TextureRef& texture, Vec2 origin) {
  TextureFramebuffer framebuffer(texture);
  if (!framebuffer.complete()) {
    throw Error("bakeContainerToTexture: failed to render to texture. Container:\n" + root.treeDump());
  }
  glViewport(0, 0, texture.width, texture.height);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  batcher_.begin(texture.width, texture.height, TargetRows::topDown);
  DrawState base;
  base.origin = {-origin.x, -origin.y};
  drawScene(root, batcher_, base);
  batcher_.flush();
  lastDrawCalls_ = batcher_.drawCalls();
}

RgbaImage readTexturePixels(const GlTexture& texture) {
  RgbaImage image(texture.width(), texture.height());
  glBindTexture(GL_TEXTURE_2D, texture.name());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

RgbaImage readScreenPixels(int width, int height) {
  RgbaImage bottomUp(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());
  RgbaImage image(width, height);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  for (int row = 0; row < height; ++row) {
    std::memcpy(&image.pixels[static_cast<std::size_t>(row) * rowBytes],
                &bottomUp.pixels[static_cast<std::size_t>(height - 1 - row) * rowBytes], rowBytes);
  }
  // The window is opaque, whatever alpha the drawing left in its buffer.
  for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
  return image;
}

}  // namespace twinnel::render
