#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "render/scene/sprite.h"
#include "render/scene/texture_store.h"
#include "render/text/bitmap_font.h"
#include "render/text/text_sprite_picture.h"

namespace twinnel::render {

// A line of text in the game font, centred on its position with its baseline through it. Its
// picture is made again only when the text changes. A changed text flashes in the flash colour
// for 100 ms when one is set; a colour set meanwhile shows when the flash ends.
class TextSprite final : public Sprite {
 public:
  TextSprite(TextureStore& textures, const BitmapFont& font, TextStyle style, std::string label = "text");
  ~TextSprite() override;
  TextSprite(const TextSprite&) = delete;
  TextSprite& operator=(const TextSprite&) = delete;

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  void setColour(std::uint32_t colour);
  void setFlashColour(std::optional<std::uint32_t> colour) { flashColour_ = colour; }
  // Moves the flash on.
  void tick(double elapsedMs);

 private:
  void releasePicture();

  TextureStore& textures_;
  const BitmapFont& font_;
  TextStyle style_;
  std::string text_;
  bool hasText_ = false;
  std::uint32_t colour_ = 0xffffff;
  std::optional<std::uint32_t> flashColour_;
  double flashLeftMs_ = 0;
};

}  // namespace twinnel::render
