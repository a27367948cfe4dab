/*
 * Paints a debug label by rasterising the text with the bitmap font and copying each covered pixel
 * into the sheet as opaque white.
 */
#include "render/sheets/font_label_painter.h"

#include <algorithm>

namespace twinnel::render {

void FontLabelPainter::paint(RgbaImage& image, int x, int y, int maxWidth, std::string_view text) const {
  const RgbaImage label = font_.rasterise(text);
  const int width = std::min(label.width, maxWidth);
  for (int row = 0; row < label.height; ++row) {
    for (int column = 0; column < width; ++column) {
      // Only coverage counts, not the glyph's colour; pixels beyond the sheet are skipped, so a
      // label at its edge is clipped.
      if (label.at(column, row).a == 0 || !image.contains(x + column, y + row)) continue;
      image.set(x + column, y + row, {255, 255, 255, 255});
    }
  }
}

}  // namespace twinnel::render
