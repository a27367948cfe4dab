/*
 * Paints character grids into pictures. Each character is looked up in the legend and set at its
 * column and row offset from the given corner; gridPicture starts from a fresh picture of the
 * spec's size.
 */
#include "art/core/pixel_grid.h"

#include "world/error.h"

namespace twinnel::art {

void drawGrid(RgbaImage& picture, int x, int y, std::initializer_list<std::string_view> rows, const Legend& legend) {
  int row = 0;
  for (const std::string_view text : rows) {
    for (int column = 0; column < static_cast<int>(text.size()); ++column) {
      const char key = text[static_cast<std::size_t>(column)];
      if (key == ' ' || key == '.') continue;
      const auto colour = legend.find(key);
      // An unknown character throws even when its pixel lies outside the picture, because the
      // lookup comes before the bounds check.
      if (colour == legend.end()) throw Error(std::string("the pixel grid uses '") + key + "', which its legend lacks");
      if (picture.contains(x + column, y + row)) picture.set(x + column, y + row, colour->second);
    }
    ++row;
  }
}

RgbaImage gridPicture(const ArtSpec& spec, std::initializer_list<std::string_view> rows, const Legend& legend) {
  RgbaImage picture(spec.w, spec.h);
  drawGrid(picture, 0, 0, rows, legend);
  return picture;
}

}  // namespace twinnel::art
