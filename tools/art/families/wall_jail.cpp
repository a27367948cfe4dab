#include "art/families/wall_motifs.h"
#include "art/families/wall_planets.h"

// The jail: a wall of iron bars between a stone sill and a stone beam, the cell dark behind.

namespace twinnel::art {

namespace {

constexpr int kSillTop = 6;
constexpr int kBeamBottom = 38;
constexpr int kBarPitch = 4;
constexpr int kCrossBarRow = 21;

void cellBehindBars(WallFace& face) {
  for (int row = kSillTop; row < kBeamBottom; ++row)
    for (int column = 0; column < kWallTileWidth; ++column) {
      // The cell's far wall: faint courses of brick in the dark.
      const bool joint = row % 6 == 0 || (column + (row / 6 % 2) * 4) % 8 == 0;
      if (joint) {
        face.paint(column, row, ramp::outline, Tone::base);
      } else {
        face.paint(column, row, ramp::room, Tone::deep);
      }
    }
}

void bars(WallFace& face) {
  for (int column = 1; column < kWallTileWidth; column += kBarPitch) {
    face.fill(column, kSillTop, column + 1, kBeamBottom, ramp::steel, Tone::hi);
    face.fill(column + 1, kSillTop, column + 2, kBeamBottom, ramp::steel, Tone::lo);
    // Bolted through the crossbar.
    face.paint(column, kCrossBarRow + 2, ramp::steel, Tone::hi);
  }
  face.fill(0, kCrossBarRow, kWallTileWidth, kCrossBarRow + 1, ramp::steel, Tone::lo);
  face.fill(0, kCrossBarRow + 1, kWallTileWidth, kCrossBarRow + 2, ramp::steel, Tone::base);
  face.fill(0, kCrossBarRow + 2, kWallTileWidth, kCrossBarRow + 3, ramp::steel, Tone::hi);
  for (int column = 2; column < kWallTileWidth; column += kBarPitch) face.paint(column, kCrossBarRow + 1, ramp::outline, Tone::base);
}

}  // namespace

WallFace jailWall(std::string_view tile) {
  if (tile != "bars") failUnknownWallTile("jail", tile);
  WallFace face;
  layStone(face, ramp::room, {6, 8, 0, kSillTop, 3});
  layStone(face, ramp::room, {5, 16, kBeamBottom, kWallFaceHeight, 4});
  cellBehindBars(face);
  bars(face);
  // Shade under the beam, light on the sill's lip.
  face.fill(0, kBeamBottom, kWallTileWidth, kBeamBottom + 1, ramp::room, Tone::lo);
  face.fill(0, kSillTop - 1, kWallTileWidth, kSillTop, ramp::room, Tone::hi);
  capWall(face, ramp::room);
  return face;
}

}  // namespace twinnel::art
