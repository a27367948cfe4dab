#include <cmath>
#include <numbers>
#include <string>

#include "art/core/inks.h"
#include "art/core/voxel_render.h"
#include "art/families/item_art.h"
#include "art/families/korvel_art.h"

// Mirrors: a gilt-framed pane on a turntable, which turns a light beam through a right angle.
// The pane is drawn at each eighth of a turn it shows: along x, along the diagonal seen edge-on,
// along y, and across the view, where the game draws reflections over its glass and then the
// frame and glints again in front of them. The turntable below and the finial above are round,
// so they serve every turn of the pane.

namespace twinnel::art {

namespace {

constexpr int kMirrorSide = kBlockItemSide;
constexpr double kMirrorMiddle = kMirrorSide / 2.0;
// The finial rises above the block, so the model is taller than the pane.
constexpr int kModelHeight = kItemHeight + 4;
constexpr int kPaneBottom = 0;
constexpr int kGlassBottom = 1;
constexpr int kGlassTop = kItemHeight - 2;
// Frame posts at the pane's two ends, measured along it from its middle.
constexpr double kGlassHalfWidth = 9.2;

// Both sides alike: a diagonal pane shows them in turn, step by step.
const Material kMirrorGilt{ink::swop_yellow, ink::swop_yellowMid, ink::swop_yellowMid};
const Material kMirrorGlass = flat(ink::pastelBlue);
const Material kMirrorGlint = flat(ink::white);

VoxelModel mirrorModel() { return VoxelModel(kMirrorSide, kMirrorSide, kModelHeight); }

// The pane standing through the block's middle along direction number `turn` (in eighths of a
// turn from x towards y): glass framed in gilt, with two short glints across the glass.
VoxelModel mirrorPane(int turn) {
  const double angle = turn * std::numbers::pi / 4;
  const double alongX = std::cos(angle);
  const double alongY = std::sin(angle);
  // Two cells thick when straight, three staircases when diagonal: seen edge-on it still shows
  // its gilt between the outlines.
  const double thickness = turn % 2 == 0 ? 0.55 : 1.0;
  VoxelModel model = mirrorModel();
  for (int y = 0; y < kMirrorSide; ++y)
    for (int x = 0; x < kMirrorSide; ++x) {
      const double dx = x + 0.5 - kMirrorMiddle;
      const double dy = y + 0.5 - kMirrorMiddle;
      if (std::abs(dy * alongX - dx * alongY) > thickness) continue;
      const double along = dx * alongX + dy * alongY;
      for (int z = kPaneBottom; z < kItemHeight; ++z) {
        const bool glass = std::abs(along) < kGlassHalfWidth && z >= kGlassBottom && z < kGlassTop;
        if (!glass) {
          model.set(x, y, z, kMirrorGilt);
          continue;
        }
        // The glints lean up towards the pane's far end, whichever way it turns.
        const double slant = z - std::abs(along + 3);
        model.set(x, y, z, (slant > 3 && slant < 4.2) || (slant > 5.5 && slant < 6.3) ? kMirrorGlint : kMirrorGlass);
      }
    }
  return model;
}

// The parts of the face-on pane that show in front of its reflections: the frame and the
// glints, its glass cut away.
Painter paneFront() {
  return [](const ArtSpec& spec) {
    RgbaImage picture = renderVoxels(mirrorPane(3), spec);
    outlineSilhouette(picture, ink::pureBlack);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        if (picture.at(x, y) == ink::pastelBlue) picture.set(x, y, ink::kTransparent);
    return picture;
  };
}

// A dark turntable with a gilt rim and the pane's pivot in its middle.
VoxelModel turntable() {
  VoxelModel model = mirrorModel();
  model.fillCylinder(kMirrorMiddle, kMirrorMiddle, 7.6, 7.6, 0, 1, kMirrorGilt);
  model.fillCylinder(kMirrorMiddle, kMirrorMiddle, 6.4, 6.4, 0, 1, {ink::shadow, ink::shadow, ink::pureBlack});
  model.fillCylinder(kMirrorMiddle, kMirrorMiddle, 1.5, 1.5, 0, 1, kMirrorGilt);
  return model;
}

// A gilt ball on the pane's top, over its pivot.
VoxelModel finial() {
  VoxelModel model = mirrorModel();
  model.fillCylinder(kMirrorMiddle, kMirrorMiddle, 1.2, 1.2, kItemHeight - 1, kItemHeight + 1, kMirrorGilt);
  model.fillEllipsoid(kMirrorMiddle, kMirrorMiddle, kItemHeight + 2, 1.8, 1.8, 1.8, kMirrorGilt);
  model.set(7, 7, kItemHeight + 3, flat(ink::white));
  return model;
}

}  // namespace

void addMirrorArt(ArtBook& book) {
  for (int turn = 0; turn < 4; ++turn) book.add("mirror.d" + std::to_string(turn), kBlockItemSpec, outlined(mirrorPane(turn)));
  book.add("mirror.d3.front", kBlockItemSpec, paneFront());
  book.add("mirror.bottom", kBlockItemSpec, outlined(turntable()));
  book.add("mirror.top", kBlockItemSpec, outlined(finial()));
}

}  // namespace twinnel::art
