/*
 * Keeps a sprite's texture in step with its text. setText releases the old texture and uploads a
 * freshly built picture only when the text differs, and starts a flash when a flash colour is set.
 * tick counts the flash down and then restores the colour last given to setColour. The sprite
 * holds references to the texture store and the font, so both must outlive it, and it releases its
 * texture when destroyed.
 */
#include "render/text/text_sprite.h"

#include <utility>

namespace twinnel::render {

namespace {

constexpr double kTextFlashMs = 100;

}  // namespace

TextSprite::TextSprite(TextureStore& textures, const BitmapFont& font, TextStyle style, std::string textLabel)
    : textures_(textures), font_(font), style_(style) {
  label = std::move(textLabel);
}

TextSprite::~TextSprite() { releasePicture(); }

void TextSprite::setText(std::string_view text) {
  // The first call always builds, even for an empty string, because hasText_ starts false.
  if (hasText_ && text == text_) return;
  hasText_ = true;
  text_.assign(text);
  releasePicture();
  // Text that measures zero wide gets no texture and keeps the empty frame left by releasePicture.
  // Even then it still flashes.
  if (font_.measure(text_) > 0) {
    const TextSpritePicture picture = textSpritePicture(font_, text_, style_);
    frame.texture = textures_.upload(picture.image);
    frame.width = picture.image.width;
    frame.height = picture.image.height;
    // The picture's offsets are negative, so the pivot becomes half the width across and the
    // baseline row plus one down.
    frame.pivot = {static_cast<float>(-picture.offsetX), static_cast<float>(-picture.offsetY)};
  }
  if (flashColour_) {
    flashLeftMs_ = kTextFlashMs;
    tint = *flashColour_;
  }
}

void TextSprite::setColour(std::uint32_t colour) {
  colour_ = colour;
  // During a flash only the stored colour changes, and tick applies it when the flash ends.
  if (flashLeftMs_ <= 0) tint = colour;
}

void TextSprite::tick(double elapsedMs) {
  if (flashLeftMs_ <= 0) return;
  flashLeftMs_ -= elapsedMs;
  if (flashLeftMs_ <= 0) tint = colour_;
}

void TextSprite::releasePicture() {
  if (frame.texture.id != 0) textures_.release(frame.texture);
  frame = TextureFrame{};
}

}  // namespace twinnel::render
