/*
 * Keeps a tile face as a 16 by 48 grid of material-and-step cells, painted through paint, fill,
 * stamp and erase, which skip anything off the grid. Only picture turns it into an image: each
 * painted cell is moved along its column by wallPictureRow onto the wall's slant and coloured by
 * shade. One face thus serves both sides and every light level.
 */
#include "art/families/wall_face.h"

#include <string>

#include "world/error.h"

namespace twinnel::art {

int wallPictureRow(WallSide side, int column, int faceRow) {
  // The foot rises half a pixel per column towards the far end, in steps of two columns that
  // carry on across the tiles of a wall.
  const int rise = side == WallSide::d2 ? (column + 1) / 2 : (kWallTileWidth - column) / 2;
  // On d2, column 15 rises (15 + 1) / 2 = 8, so face row 0 lands on picture row 47 + 8 = 55, the
  // image's bottom row; column 0 rises nothing and its face row 47 lands on row 0.
  return kWallFaceHeight - 1 + rise - faceRow;
}

int wallSideShade(WallSide side) { return side == WallSide::d0 ? 1 : 0; }

void WallFace::paint(int column, int row, const Ramp& colours, Tone tone) {
  if (column < 0 || column >= kWallTileWidth || row < 0 || row >= kWallFaceHeight) return;
  cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = {&colours, tone};
}

void WallFace::fill(int column0, int row0, int column1, int row1, const Ramp& colours, Tone tone) {
  for (int column = column0; column < column1; ++column)
    for (int row = row0; row < row1; ++row) paint(column, row, colours, tone);
}

void WallFace::erase(int column, int row) {
  if (column < 0 || column >= kWallTileWidth || row < 0 || row >= kWallFaceHeight) return;
  cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = {};
}

void WallFace::stamp(int column, int topRow, std::initializer_list<std::string_view> rows, const FaceLegend& legend) {
  int row = topRow;
  for (const std::string_view text : rows) {
    for (int offset = 0; offset < static_cast<int>(text.size()); ++offset) {
      const char key = text[static_cast<std::size_t>(offset)];
      if (key == ' ' || key == '.') continue;
      const auto paint = legend.find(key);
      if (paint == legend.end()) throw Error(std::string("a wall stamp uses '") + key + "', which its legend lacks");
      this->paint(column + offset, row, *paint->second.colours, paint->second.tone);
    }
    // Row 0 is the foot, so each later string sits one row lower.
    --row;
  }
}

bool WallFace::painted(int column, int row) const {
  if (column < 0 || column >= kWallTileWidth || row < 0 || row >= kWallFaceHeight) return false;
  return cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)].colours != nullptr;
}

RgbaImage WallFace::picture(WallSide side, int darker) const {
  RgbaImage image(kWallTileWidth, kWallTileHeight);
  for (int column = 0; column < kWallTileWidth; ++column)
    for (int row = 0; row < kWallFaceHeight; ++row) {
      const Cell& cell = cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
      // Unpainted and erased cells write nothing into the image.
      if (cell.colours == nullptr) continue;
      // Tone lo (2) with darker 3 would reach step 5 and is held at step 4.
      image.set(column, wallPictureRow(side, column, row), shade(*cell.colours, cell.tone, darker));
    }
  return image;
}

}  // namespace twinnel::art
