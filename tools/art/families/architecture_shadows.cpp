#include <algorithm>

#include "art/core/inks.h"
#include "art/families/korvel_art.h"

// Shadows the architecture casts on what stands below it: the footprint of the caster on the
// receiving surface, softened by a lighter rim.

namespace twinnel::art {

namespace {

constexpr double kRimWidth = 1.5;

// The footprint of a caster `depth` pixels along x and `width` along y, its corner at `origin`.
RgbaImage footprintShadow(const ArtSpec& spec, ScreenPoint origin, double depth, double width) {
  RgbaImage picture(spec.w, spec.h);
  for (int y = 0; y < spec.h; ++y)
    for (int x = 0; x < spec.w; ++x) {
      // The spot on the receiving plane this pixel shows.
      const double right = x + 0.5 - origin.x;
      const double down = y + 0.5 - origin.y;
      const double alongX = (-2 * down - right) / 2;
      const double alongY = (right - 2 * down) / 2;
      if (alongX < 0 || alongY < 0 || alongX >= depth || alongY >= width) continue;
      const double toEdge = std::min({alongX, alongY, depth - alongX, width - alongY});
      picture.set(x, y, toEdge < kRimWidth ? ink::lightGrey : ink::kShadowInk);
    }
  return picture;
}

struct ShadowShape {
  const char* name;
  ArtSpec spec;
  double depth;
  double width;
};

constexpr ShadowShape kShadowShapes[] = {
    // One tile of a wall along y: a block square.
    {"shadow.wall.d2", {36, 16, std::nullopt}, 16, 16},
    // The post standing in a corner beside a doorway.
    {"shadow.wallCorner", {32, 28, std::nullopt}, 12, 12},
    // The lintel over a doorway along y.
    {"shadow.doorFrame.top.d2", {36, 32, FramePivot{17, 31}}, 17, 16},
    // The threshold of a raised door, two cells wide.
    {"shadow.door.floatingThreshold.double.d2", {42, 21, FramePivot{8, 20}}, 8, 32},
};

}  // namespace

void addArchitectureShadowArt(ArtBook& book) {
  for (const ShadowShape& shape : kShadowShapes) {
    book.add(shape.name, shape.spec, [shape](const ArtSpec& spec) {
      return footprintShadow(spec, anchorOf(spec), shape.depth, shape.width);
    });
  }
}

}  // namespace twinnel::art
