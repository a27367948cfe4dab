#pragma once

#include "render/sprites/debug_sprite_sheet.h"
#include "render/text/bitmap_font.h"

namespace twinnel::render {

// Writes the Debug sheet's frame names in the game font, in white, cut at the frame's width.
class FontLabelPainter final : public DebugLabelPainter {
 public:
  explicit FontLabelPainter(const BitmapFont& font) : font_(font) {}

  void paint(RgbaImage& image, int x, int y, int maxWidth, std::string_view text) const override;

 private:
  const BitmapFont& font_;
};

}  // namespace twinnel::render
