/*
 * Owns one GL texture name, made from an image or at a size with nearest sampling and clamped
 * edges, and deleted when its owner goes. Moves hand the name over. upload replaces every pixel,
 * and the image must have the same size.
 */
#include "render/gl/gl_texture.h"

#include <epoxy/gl.h>

#include <utility>

#include "world/error.h"

namespace twinnel::render {

GlTexture::GlTexture(const RgbaImage& image) : width_(image.width), height_(image.height) {
  // An image with no pixels passes null, so GL allocates the storage without filling it.
  create(image.pixels.empty() ? nullptr : image.pixels.data());
}

GlTexture::GlTexture(int width, int height) : width_(width), height_(height) {
  const RgbaImage transparent(width, height);
  create(transparent.pixels.data());
}

void GlTexture::create(const std::uint8_t* pixels) {
  // The size is checked before a name is made, so throwing here leaves no GL name behind.
  if (width_ <= 0 || height_ <= 0) {
    throw Error("cannot make a texture of " + std::to_string(width_) + " x " + std::to_string(height_) + " pixels");
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  name_ = name;
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Rows are read tightly packed at width * 4 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlTexture::~GlTexture() {
  // A moved-from texture holds name 0 and deletes nothing.
  if (name_ != 0) {
    const GLuint name = name_;
    glDeleteTextures(1, &name);
  }
}

GlTexture::GlTexture(GlTexture&& other) noexcept
    : name_(std::exchange(other.name_, 0)), width_(other.width_), height_(other.height_) {}

// The names are swapped, so this texture's old name is deleted when other is destroyed.
GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
  std::swap(name_, other.name_);
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  return *this;
}

void GlTexture::upload(const RgbaImage& image) {
  // glTexSubImage2D writes into the existing storage and cannot resize it, so the sizes must
  // match.
  if (image.width != width_ || image.height != height_) {
    throw Error("cannot upload a " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                " picture into a " + std::to_string(width_) + " x " + std::to_string(height_) + " texture");
  }
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

}  // namespace twinnel::render
