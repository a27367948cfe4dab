#include <cmath>

#include "art/families/floor_parts.h"
#include "art/families/scenery_ramps.h"

// The faces of the floor slab that look towards the viewer: under the 3-pixel lip the game
// cuts from the floor tiles, a band of the slab's side with a joint at every block and a dark
// underside. The towards edge runs up to the left of its position, the right edge up to the
// right; the game gives each its own hue.

namespace twinnel::art {

namespace {

constexpr int kLipRows = 3;
constexpr int kBandRows = 6;

struct EdgeShape {
  ArtSpec spec;
  bool runsLeft;  // along x, up to the left; else along y, up to the right
};

constexpr EdgeShape kTowardsEdge{{16, 13, FramePivot{15, 4}}, true};
constexpr EdgeShape kRightEdge{{16, 13, FramePivot{0, 4}}, false};
constexpr EdgeShape kHalfTowardsEdge{{8, 9, FramePivot{7, 0}}, true};
constexpr EdgeShape kHalfRightEdge{{8, 9, FramePivot{0, 0}}, false};

// The first picture row under the floor's top face in a column: the top face covers the
// pixels whose centres lie above the edge through the position.
int firstRowUnderTop(const EdgeShape& shape, int column) {
  const double pivotX = shape.spec.pivot->x;
  const double pivotY = shape.spec.pivot->y;
  const double along = shape.runsLeft ? pivotX - (column + 0.5) : (column + 0.5) - pivotX;
  const double edgeY = pivotY - along / 2;
  return static_cast<int>(std::ceil(edgeY - 0.5));
}

RgbaImage edgePicture(const EdgeShape& shape) {
  RgbaImage picture(shape.spec.w, shape.spec.h);
  const int jointColumn = shape.spec.pivot->x < shape.spec.w ? shape.spec.pivot->x : shape.spec.w - 1;
  for (int column = 0; column < shape.spec.w; ++column) {
    const int bandTop = firstRowUnderTop(shape, column) + kLipRows;
    for (int row = 0; row < kBandRows; ++row) {
      Rgba colour = row < 3 ? ink::replaceLight : ink::replaceDark;
      if (column == jointColumn && row < kBandRows - 1) colour = ink::replaceDark;
      if (row == kBandRows - 1) colour = ink::pureBlack;
      if (picture.contains(column, bandTop + row)) picture.set(column, bandTop + row, colour);
    }
  }
  return picture;
}

void addEdge(ArtBook& book, const char* name, const EdgeShape& shape) {
  book.add(name, shape.spec, [shape](const ArtSpec&) { return edgePicture(shape); });
}

// Shade along the foot of a wall running up to the right from the picture's bottom left: a
// line under the wall and a stipple under that.
RgbaImage wallFootShade() {
  constexpr int width = 16;
  constexpr int height = 8;
  RgbaImage picture(width, height);
  for (int column = 0; column < width; ++column) {
    const double footY = height - (column + 0.5) / 2;
    const int firstFloorRow = static_cast<int>(std::ceil(footY - 0.5));
    if (picture.contains(column, firstFloorRow)) picture.set(column, firstFloorRow, ink::shadow);
    if (picture.contains(column, firstFloorRow + 1) && column % 2 == 0) picture.set(column, firstFloorRow + 1, ink::shadow);
  }
  return picture;
}

}  // namespace

void addFloorEdgeArt(ArtBook& book) {
  addEdge(book, "floorEdge.d6", kTowardsEdge);
  addEdge(book, "floorEdge.d4", kRightEdge);
  addEdge(book, "floorEdge.half.d6", kHalfTowardsEdge);
  addEdge(book, "floorEdge.half.d4", kHalfRightEdge);
  book.add("floorOverdraw.cornerNearWall", {16, 8, std::nullopt}, [](const ArtSpec&) { return wallFootShade(); });
}

}  // namespace twinnel::art
