#include <cmath>
#include <numbers>

#include "art/core/inks.h"
#include "art/families/item_art.h"
#include "art/families/korvel_art.h"

// Things that kill or stop the player, each the size of a block: a bed of spikes, a red-hot
// toaster, a smoking volcano and the hush puppy. The deadly ones glow and bristle; switched
// off, the toaster and volcano go cold and grey so the player sees they are safe.

namespace twinnel::art {

namespace {

constexpr int kDangerSide = kBlockItemSide;
constexpr double kDangerMiddle = kDangerSide / 2.0;

VoxelModel dangerModel() { return VoxelModel(kDangerSide, kDangerSide, kItemHeight); }

const Material kSteel{ink::white, ink::lightGrey, ink::midGrey};
const Material kIron{ink::midGrey, ink::shadow, ink::pureBlack};
const Material kRedHot{ink::swop_yellow, ink::lightBeige, ink::midRed};
const Material kGlow{ink::lightBeige, ink::midRed, ink::redShadow};
const Material kCold{ink::midGrey, ink::shadow, ink::pureBlack};

// A dark plate with rows of tall steel spikes, each tipped red.
VoxelModel spikeBed() {
  VoxelModel model = dangerModel();
  model.fill({0, 0, 0, kDangerSide, kDangerSide, 2}, kIron);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const double x = 2.8 + column * 5.2;
      const double y = 2.8 + row * 5.2;
      fillRod(model, {x, y, 2}, {x, y, kItemHeight}, 2.4, 0.3, kSteel);
      model.paint({static_cast<int>(x) - 1, static_cast<int>(y) - 1, kItemHeight - 2, static_cast<int>(x) + 1,
                   static_cast<int>(y) + 1, kItemHeight},
                  flat(ink::midRed));
    }
  return model;
}

// A chrome toaster with two slots in its top. Lit (`phase` 0 or 1) its slots glow, slices of
// toast jiggle in them and its elements show through the sides, flickering between the frames;
// unlit it is cold and empty.
VoxelModel toaster(int phase, bool lit) {
  constexpr int kBodyTop = kItemHeight - 2;
  const Material chrome{ink::white, ink::lightGrey, ink::midGrey};
  const Material trim{ink::lightGrey, ink::midGrey, ink::shadow};
  const Material toast{ink::redShadow, ink::swop_yellowMid, ink::swop_yellowDim};
  VoxelModel model = dangerModel();
  model.fill({1, 1, 0, kDangerSide - 1, kDangerSide - 1, kBodyTop}, chrome);
  // Rounded top edges and a dark foot.
  model.clear({1, 1, kBodyTop - 1, kDangerSide - 1, 2, kBodyTop});
  model.clear({1, 1, kBodyTop - 1, 2, kDangerSide - 1, kBodyTop});
  model.paint({0, 0, 0, kDangerSide, kDangerSide, 1}, trim);
  const Material slot = lit ? kGlow : kCold;
  for (const int y : {4, 10}) {
    model.clear({3, y, kBodyTop - 2, kDangerSide - 3, y + 2, kBodyTop});
    model.fill({3, y, kBodyTop - 3, kDangerSide - 3, y + 2, kBodyTop - 2}, slot);
    if (lit) model.fill({4, y, kBodyTop - 2, kDangerSide - 4, y + 1, kItemHeight - 1 + (phase + y / 10) % 2}, toast);
  }
  // Vents down the front show the elements inside.
  const Material vent = lit ? (phase == 0 ? kRedHot : kGlow) : kCold;
  for (int z = 3; z < kBodyTop - 2; z += 2) {
    model.paint({4, 1, z, kDangerSide - 4, 2, z + 1}, vent);
    model.paint({1, 4, z, 2, kDangerSide - 4, z + 1}, vent);
  }
  // The lever on the side.
  model.fill({kDangerSide - 1, 6, 4 + phase, kDangerSide, 10, 6 + phase}, lit ? Material{ink::midRed, ink::redShadow, ink::pureBlack} : trim);
  return model;
}

// A rocky cone with a crater of lava: lit, lava bubbles over the rim and runs down its sides,
// the runs moving between the frames; unlit, the crater is a grey crust.
VoxelModel volcano(int phase, bool lit) {
  const Material rock{ink::redShadow, ink::shadow_brown, ink::shadow};
  const Material lava = lit ? kRedHot : kCold;
  VoxelModel model = dangerModel();
  fillRod(model, {kDangerMiddle, kDangerMiddle, -1}, {kDangerMiddle, kDangerMiddle, kItemHeight}, 8.6, 3.6, rock);
  model.fillCylinder(kDangerMiddle, kDangerMiddle, 3.2, 3.2, kItemHeight - 2, kItemHeight, lava);
  if (!lit) return model;
  // Lava runs down the two faces the camera sees.
  for (int run = 0; run < 3; ++run) {
    const double angle = std::numbers::pi * (1.1 + 0.3 * run + 0.1 * phase);
    const double reach = 3.5 + 2.0 * ((run + phase) % 2);
    for (double along = 2.5; along <= 2.5 + reach; along += 0.5) {
      const double x = kDangerMiddle + along * std::cos(angle);
      const double y = kDangerMiddle + along * std::sin(angle);
      for (int z = kItemHeight - 1; z >= 0; --z)
        if (model.solid(static_cast<int>(x), static_cast<int>(y), z)) {
          model.set(static_cast<int>(x), static_cast<int>(y), z, kRedHot);
          break;
        }
    }
  }
  // A blob of lava leaping from the crater.
  model.fillEllipsoid(kDangerMiddle - 1 + phase * 2, kDangerMiddle - phase, kItemHeight - 1, 1, 1, 1, kRedHot);
  return model;
}

// A hush puppy: a white pup with a brown saddle, asleep on a round blue cushion that fills its
// block, its sad face and floppy ears turned to the viewer.
VoxelModel hushPuppy() {
  const Material cushion{ink::pastelBlue, ink::metallicBlue, ink::shadow_blue};
  const Material piping{ink::swop_yellow, ink::swop_yellowMid, ink::swop_yellowDim};
  const Material fur{ink::white, ink::lightGrey, ink::midGrey};
  const Material saddle{ink::lightBeige, ink::redShadow, ink::shadow_brown};
  const Material ear{ink::redShadow, ink::shadow_brown, ink::pureBlack};
  VoxelModel model = dangerModel();
  model.fillCylinder(kDangerMiddle, kDangerMiddle, 7.8, 7.8, 0, 5, cushion);
  model.paint({0, 0, 4, kDangerSide, kDangerSide, 5}, piping);
  model.paint({1, 1, 4, kDangerSide - 1, kDangerSide - 1, 5}, cushion);
  model.fillEllipsoid(9.5, 9.5, 7, 4.6, 4.6, 2.8, fur);                       // body curled up
  model.paint({8, 8, 8, 14, 13, kItemHeight}, saddle);
  fillRod(model, {13.5, 11, 6}, {12, 14, 6.5}, 0.9, 0.7, fur);                // tail tucked round
  model.fillEllipsoid(5, 5, 8, 3.0, 3.0, 2.6, fur);                           // head
  model.fillEllipsoid(3.2, 3.2, 7.2, 1.6, 1.6, 1.3, fur);                     // muzzle
  model.fillEllipsoid(7.4, 2.6, 7.6, 1.2, 1.2, 2.3, ear);                     // floppy ears
  model.fillEllipsoid(2.6, 7.4, 7.6, 1.2, 1.2, 2.3, ear);
  model.paint({1, 1, 7, 3, 3, 9}, flat(ink::pureBlack));                      // nose
  model.paint({2, 4, 9, 4, 5, 10}, flat(ink::pureBlack));                     // closed eyes
  model.paint({4, 2, 9, 5, 4, 10}, flat(ink::pureBlack));
  return model;
}

}  // namespace

void addDangerArt(ArtBook& book) {
  book.add("spikes", kBlockItemSpec, outlined(spikeBed()));
  book.add("shadowMask.spikes", kBlockItemSpec, topFaceMask(spikeBed()));
  book.add("toaster.1", kBlockItemSpec, outlined(toaster(0, true)));
  book.add("toaster.2", kBlockItemSpec, outlined(toaster(1, true)));
  book.add("toaster.disabled", kBlockItemSpec, outlined(toaster(0, false)));
  book.add("shadowMask.toaster", kBlockItemSpec, topFaceMask(toaster(0, true)));
  book.add("shadowMask.toaster.disabled", kBlockItemSpec, topFaceMask(toaster(0, false)));
  book.add("volcano.1", kBlockItemSpec, outlined(volcano(0, true)));
  book.add("volcano.2", kBlockItemSpec, outlined(volcano(1, true)));
  book.add("volcano.disabled", kBlockItemSpec, outlined(volcano(0, false)));
  book.add("shadowMask.volcano", kBlockItemSpec, silhouetteMask(volcano(0, true)));
  book.add("shadowMask.volcano.disabled", kBlockItemSpec, silhouetteMask(volcano(0, false)));
  book.add("hushPuppy", kBlockItemSpec, outlined(hushPuppy()));
  book.add("shadowMask.hushPuppy", kBlockItemSpec, silhouetteMask(hushPuppy()));
}

}  // namespace twinnel::art
