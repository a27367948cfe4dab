#include <string>

#include "art/core/inks.h"
#include "art/families/item_art.h"
#include "art/families/korvel_art.h"

// Conveyors: a rubber belt with ridges between two rails in the room's hue. The belt runs along
// x for d0 and along y for d2; as the frames advance the ridges travel along the top towards +x
// (or +y) and climb the near end where the belt comes round its roller, so a rider can read
// which way it will be carried.

namespace twinnel::art {

namespace {

constexpr int kBeltFrames = 7;
// One ridge every this many cells of belt; with as many frames as cells per ridge, the loop of
// frames moves the belt exactly one ridge on, one cell a frame.
constexpr int kRidgeSpacing = kBeltFrames;
constexpr int kBeltTop = 10;  // the belt's upper surface is the top of this layer
constexpr int kRailHeight = kBeltTop + 1;

// The belt along x, with the ridges moved `frame` cells along it.
VoxelModel beltAlongX(int frame) {
  const Material casing{ink::replaceLight, ink::replaceDark, ink::shadow};
  const Material rail{ink::white, ink::replaceLight, ink::replaceDark};
  const Material rubber{ink::shadow_greyBlue, ink::shadow_blue, ink::shadow};
  const Material ridge{ink::lightGrey, ink::midGrey, ink::midGrey};
  const Material ridgeBack{ink::midGrey, ink::shadow, ink::shadow};
  const Material hub{ink::lightGrey, ink::lightGrey, ink::lightGrey};
  const Material axle = flat(ink::pureBlack);
  VoxelModel model(kBlockItemSide, kBlockItemSide, kItemHeight);
  model.fill({0, 0, 0, kBlockItemSide, kBlockItemSide, kBeltTop - 1}, casing);
  // The belt, from the near end's roller to the far one, between the rails.
  model.fill({0, 1, 1, kBlockItemSide, kBlockItemSide - 1, kBeltTop}, rubber);
  // The distance round the loop: along the top from the near end, and negative down the near end.
  // Each ridge is a lit cell with a darker one trailing behind it.
  const auto ridgeAt = [&](int along) -> const Material* {
    const int phase = ((along - frame) % kRidgeSpacing + kRidgeSpacing) % kRidgeSpacing;
    return phase == 0 ? &ridge : phase == kRidgeSpacing - 1 ? &ridgeBack : nullptr;
  };
  for (int x = 0; x < kBlockItemSide; ++x)
    if (const Material* cell = ridgeAt(x)) model.paint({x, 1, kBeltTop - 1, x + 1, kBlockItemSide - 1, kBeltTop}, *cell);
  for (int z = 1; z < kBeltTop - 1; ++z)
    if (const Material* cell = ridgeAt(z - (kBeltTop - 1))) model.paint({0, 1, z, 1, kBlockItemSide - 1, z + 1}, *cell);
  // Rails along both sides carry the rollers' hubs at each end.
  for (const int y : {0, kBlockItemSide - 1}) {
    model.fill({0, y, 0, kBlockItemSide, y + 1, kRailHeight}, rail);
    model.fill({1, y, 1, kBlockItemSide - 1, y + 1, kRailHeight - 1}, casing);
    for (const int x : {2, kBlockItemSide - 3}) {
      model.paint({x - 1, y, 4, x + 2, y + 1, 7}, hub);
      model.paint({x, y, 5, x + 1, y + 1, 6}, axle);
    }
  }
  return model;
}

}  // namespace

void addConveyorArt(ArtBook& book) {
  for (int frame = 0; frame < kBeltFrames; ++frame) {
    const std::string number = std::to_string(frame + 1);
    book.add("conveyor.d0." + number, kBlockItemSpec, outlined(beltAlongX(frame)));
    // A quarter turn takes x to y: the same belt running along y, its far rail now the near end.
    book.add("conveyor.d2." + number, kBlockItemSpec, outlined(beltAlongX(frame).turnedQuarters(1)));
  }
  book.add("shadowMask.conveyor", kBlockItemSpec, topFaceMask(beltAlongX(0)));
}

}  // namespace twinnel::art
