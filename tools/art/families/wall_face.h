#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <string_view>

#include "art/core/art_book.h"
#include "art/families/scenery_ramps.h"

// The face of one wall tile, painted flat and then laid on the slant the camera sees. A tile is
// one block of a wall four blocks high: 16 columns and 48 rows of face. Columns count from the
// left of the screen for both walls, so a motif reads the same way round on either, and row 0
// is the foot of the wall.

namespace twinnel::art {

// The two walls the camera sees: d2 runs up to the left, d0 up to the right.
enum class WallSide { d0, d2 };

// A wall tile's picture. The game places the foot of its near end on the tile's position: the
// bottom right corner of a d2 tile, the bottom left of a d0 one.
inline constexpr int kWallTileWidth = 16;
inline constexpr int kWallTileHeight = 56;
inline constexpr int kWallFaceHeight = 48;
inline constexpr ArtSpec kWallTileSpec{kWallTileWidth, kWallTileHeight, std::nullopt};

// What a stamp's characters paint.
using FaceLegend = std::map<char, FacePaint>;

class WallFace {
 public:
  void paint(int column, int row, const Ramp& colours, Tone tone);
  // Rows [row0, row1) of columns [column0, column1).
  void fill(int column0, int row0, int column1, int row1, const Ramp& colours, Tone tone);
  void erase(int column, int row);
  // Rows of characters, the first row on top at `topRow`; ' ' and '.' leave the face as it is.
  void stamp(int column, int topRow, std::initializer_list<std::string_view> rows, const FaceLegend& legend);
  bool painted(int column, int row) const;

  // The tile as the camera sees that side, `darker` steps of shade below full light.
  RgbaImage picture(WallSide side, int darker) const;

 private:
  struct Cell {
    const Ramp* colours = nullptr;
    Tone tone = Tone::base;
  };
  std::array<std::array<Cell, kWallFaceHeight>, kWallTileWidth> cells_{};
};

// The picture row of a face row in a column, for a tile drawn at its spec.
int wallPictureRow(WallSide side, int column, int faceRow);

// How much darker each side is drawn: the d0 face turns from the light.
int wallSideShade(WallSide side);

}  // namespace twinnel::art
