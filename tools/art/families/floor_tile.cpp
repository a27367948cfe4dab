#include "art/families/floor_tile.h"

#include <cmath>

namespace twinnel::art {

namespace {

int aroundBlock(double worldPixels) {
  const int cell = static_cast<int>(std::floor(worldPixels));
  return ((cell % kBlockSide) + kBlockSide) % kBlockSide;
}

}  // namespace

FloorSpot floorSpotAt(int pictureX, int pictureY) {
  // The picture's top left corner shows the middle of a block; undo the projection of the
  // floor's plane from there, through the pixel's centre.
  const double right = pictureX + 0.5;
  const double down = pictureY + 0.5;
  const double half = kBlockSide / 2.0;
  return {aroundBlock(half - right / 2 - down), aroundBlock(half + right / 2 - down)};
}

RgbaImage floorTilePicture(const FloorDesign& design, int darker) {
  RgbaImage picture(kFloorTileWidth, kFloorTileHeight);
  for (int y = 0; y < kFloorTileHeight; ++y)
    for (int x = 0; x < kFloorTileWidth; ++x) {
      const FacePaint paint = design(floorSpotAt(x, y));
      picture.set(x, y, shade(*paint.colours, paint.tone, darker));
    }
  return picture;
}

}  // namespace twinnel::art
