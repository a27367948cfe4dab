
#include "art/core/inks.h"
#include "art/families/item_art.h"
#include "art/families/korvel_art.h"

// Things the size of a block that heroes stand on and move about: a wooden step stool to push,
// and a giant sandwich that rides back and forth. Both keep their own colours in every room;
// their flat tops are where shadows fall.

namespace twinnel::art {

namespace {

constexpr int kPlatformSide = kBlockItemSide;

VoxelModel platformModel() { return VoxelModel(kPlatformSide, kPlatformSide, kItemHeight); }

// A stool of pale wood: a thick seat with a hand hole, four sturdy legs and a rail between them.
VoxelModel stepStool() {
  const Material seat{ink::highlightBeige, ink::lightBeige, ink::redShadow};
  const Material grain{ink::lightBeige, ink::redShadow, ink::shadow_brown};
  const Material leg{ink::lightBeige, ink::redShadow, ink::shadow_brown};
  VoxelModel model = platformModel();
  constexpr int kSeatBottom = 8;
  model.fill({0, 0, kSeatBottom, kPlatformSide, kPlatformSide, kItemHeight}, seat);
  // Rounded corners, a line of grain along the seat and a hand hole cut through its middle.
  for (const int x : {0, kPlatformSide - 1})
    for (const int y : {0, kPlatformSide - 1}) model.clear({x, y, kSeatBottom, x + 1, y + 1, kItemHeight});
  model.paint({2, 0, kItemHeight - 1, kPlatformSide - 2, kPlatformSide, kItemHeight}, seat);
  for (const int y : {4, 11}) model.paint({1, y, kItemHeight - 1, kPlatformSide - 1, y + 1, kItemHeight}, grain);
  model.clear({6, 6, kSeatBottom, 10, 10, kItemHeight});
  for (const int x : {1, kPlatformSide - 4})
    for (const int y : {1, kPlatformSide - 4}) model.fill({x, y, 0, x + 3, y + 3, kSeatBottom}, leg);
  // The rail round the legs, low enough to step on.
  model.fill({2, 2, 3, kPlatformSide - 2, 3, 5}, leg);
  model.fill({2, 2, 3, 3, kPlatformSide - 2, 5}, leg);
  model.fill({2, kPlatformSide - 3, 3, kPlatformSide - 2, kPlatformSide - 2, 5}, leg);
  model.fill({kPlatformSide - 3, 2, 3, kPlatformSide - 2, kPlatformSide - 2, 5}, leg);
  return model;
}

// A sandwich as big as a block: two thick square slices of bread and, between them, lettuce
// frilling out at the edges, tomato, cheese dripping over the side and folded ham.
VoxelModel bigSandwich() {
  const Material crumb{ink::highlightBeige, ink::highlightBeige, ink::lightBeige};
  const Material crust{ink::highlightBeige, ink::lightBeige, ink::redShadow};
  const Material lettuce{ink::moss, ink::moss, ink::swop_greenDim};
  const Material tomato{ink::midRed, ink::midRed, ink::redShadow};
  const Material ham{ink::pink, ink::pink, ink::swop_magentaDim};
  const Material cheese{ink::swop_yellow, ink::swop_yellow, ink::swop_yellowMid};
  VoxelModel model = platformModel();
  model.fill({1, 1, 0, kPlatformSide - 1, kPlatformSide - 1, 3}, crust);
  // Lettuce overhangs the bread with a frilled edge.
  for (int y = 0; y < kPlatformSide; ++y)
    for (int x = 0; x < kPlatformSide; ++x) {
      const bool rim = x == 0 || y == 0 || x == kPlatformSide - 1 || y == kPlatformSide - 1;
      if (!rim || (x + y) % 3 != 0) model.set(x, y, 3, lettuce);
    }
  model.fill({1, 1, 4, kPlatformSide - 1, kPlatformSide - 1, 5}, tomato);
  model.fill({1, 1, 5, kPlatformSide - 1, kPlatformSide - 1, 6}, cheese);
  // Cheese drips over the tomato on the two sides the camera sees.
  for (const int at : {2, 7, 11}) {
    model.fill({at, 0, 4, at + 2, 1, 6}, cheese);
    model.fill({0, at + 1, 4, 1, at + 3, 6}, cheese);
  }
  model.fill({1, 1, 6, kPlatformSide - 1, kPlatformSide - 1, 8}, ham);
  // The top slice, a rim of crust round its soft top.
  model.fill({1, 1, 8, kPlatformSide - 1, kPlatformSide - 1, kItemHeight}, crust);
  model.paint({2, 2, kItemHeight - 1, kPlatformSide - 2, kPlatformSide - 2, kItemHeight}, crumb);
  model.paint({1, 1, kItemHeight - 1, kPlatformSide - 1, 2, kItemHeight}, {ink::lightBeige, crust.left, crust.right});
  model.paint({1, 1, kItemHeight - 1, 2, kPlatformSide - 1, kItemHeight}, {ink::lightBeige, crust.left, crust.right});
  return model;
}

}  // namespace

void addPlatformArt(ArtBook& book) {
  book.add("stepStool", kBlockItemSpec, outlined(stepStool()));
  book.add("shadowMask.stepStool", kBlockItemSpec, topFaceMask(stepStool()));
  book.add("sandwich", kBlockItemSpec, outlined(bigSandwich()));
  book.add("shadowMask.sandwich", kBlockItemSpec, topFaceMask(bigSandwich()));
}

}  // namespace twinnel::art
