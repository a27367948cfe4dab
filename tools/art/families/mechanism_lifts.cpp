#include <cmath>
#include <numbers>
#include <string>

#include "art/core/inks.h"
#include "art/families/item_art.h"
#include "art/families/korvel_art.h"

// Lifts: a platform in the room's hue riding on a turning screw. The platform is one still
// picture drawn over the animated screw, whose hazard stripes wind round a quarter turn a
// frame; the shadow under it circles with the same beat, as if the platform sways.

namespace twinnel::art {

namespace {

constexpr int kLiftFrames = 4;
constexpr int kPlatformBottom = 8;
constexpr double kLiftMiddle = kSmallItemSide / 2.0;

// The screw under the platform, turned `frame` quarters.
VoxelModel liftScrew(int frame) {
  const Material steel{ink::midGrey, ink::shadow, ink::shadow_blue};
  const Material stripe{ink::swop_yellow, ink::swop_yellow, ink::swop_yellowMid};
  const Material foot{ink::midGrey, ink::shadow, ink::shadow_blue};
  VoxelModel model(kSmallItemSide, kSmallItemSide, kItemHeight);
  model.fillCylinder(kLiftMiddle, kLiftMiddle, 5.5, 5.5, 0, 2, foot);
  model.fillCylinder(kLiftMiddle, kLiftMiddle, 4.4, 4.4, 2, kPlatformBottom, steel);
  for (int z = 2; z < kPlatformBottom; ++z)
    for (int y = 0; y < kSmallItemSide; ++y)
      for (int x = 0; x < kSmallItemSide; ++x) {
        if (!model.solid(x, y, z)) continue;
        const double angle = std::atan2(y + 0.5 - kLiftMiddle, x + 0.5 - kLiftMiddle) / (2 * std::numbers::pi);
        // One broad stripe winds round once every six layers; each frame turns it a quarter.
        const double turn = angle + z / 6.0 + frame / 4.0;
        if (turn - std::floor(turn) < 0.5) model.set(x, y, z, stripe);
      }
  return model;
}

// The platform: a plate with a lighter rim and a sunk arrow-shaped tread on top.
VoxelModel liftPlatform() {
  const Material plate{ink::replaceLight, ink::replaceDark, ink::shadow};
  const Material rim{ink::white, ink::replaceLight, ink::replaceDark};
  const Material tread = flat(ink::replaceDark);
  VoxelModel model(kSmallItemSide, kSmallItemSide, kItemHeight);
  model.fill({0, 0, kPlatformBottom, kSmallItemSide, kSmallItemSide, kItemHeight}, plate);
  model.paint({0, 0, kItemHeight - 1, kSmallItemSide, 1, kItemHeight}, rim);
  model.paint({0, 0, kItemHeight - 1, 1, kSmallItemSide, kItemHeight}, rim);
  for (int step = 0; step < 3; ++step) {
    const int at = 3 + 2 * step;
    model.paint({at, 3, kItemHeight - 1, at + 1, kSmallItemSide - 3, kItemHeight}, tread);
  }
  return model;
}

// The shadow of the platform, a cell smaller than it, circling a cell each frame as the
// platform sways on its turning screw.
Painter liftShadow(int frame) {
  constexpr int kSway[kLiftFrames][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const int x = kSway[frame][0];
  const int y = kSway[frame][1];
  VoxelModel footprint(kSmallItemSide, kSmallItemSide, 1);
  footprint.fill({x, y, 0, x + kSmallItemSide - 1, y + kSmallItemSide - 1, 1}, flat(ink::kShadowInk));
  return footprintShadow(footprint);
}

}  // namespace

void addLiftArt(ArtBook& book) {
  for (int frame = 0; frame < kLiftFrames; ++frame) {
    const std::string number = std::to_string(frame + 1);
    book.add("lift." + number, kSmallItemSpec, outlined(liftScrew(frame)));
    book.add("shadow.lift." + number, kSmallItemSpec, liftShadow(frame));
  }
  book.add("lift.static", kSmallItemSpec, outlined(liftPlatform()));
}

}  // namespace twinnel::art
