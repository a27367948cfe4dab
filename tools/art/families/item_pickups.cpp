#include <cmath>
#include <numbers>
#include <utility>
#include <string>
#include <vector>

#include "art/core/inks.h"
#include "art/families/item_art.h"
#include "art/families/korvel_art.h"

// Pick-ups: the things worth walking into a room for. Each keeps its own colours whatever the
// room's hue, and each reads at a glance: a cuddly rabbit, iced doughnuts, a brass horn, a
// satchel, a scroll, a crown for every planet, the planet itself and the reincarnation fish.

namespace twinnel::art {

namespace {

constexpr int kPickupSide = kSmallItemSide;
constexpr double kPickupMiddle = kPickupSide / 2.0;
constexpr int kScrollX = 16;
constexpr int kScrollY = 4;
constexpr int kScrollZ = 13;
constexpr ArtSpec kScrollSpec{24, 24, FramePivot{17, 24}};

const Material kPlush{ink::white, ink::lightGrey, ink::midGrey};
const Material kPlushPink{ink::pink, ink::pink, ink::korvel("swop_magentaDim")};
const Material kPickupBlack = flat(ink::pureBlack);
const Material kGold{ink::swop_yellow, ink::swop_yellowMid, ink::swop_yellowDim};
const Material kSilver{ink::white, ink::lightGrey, ink::midGrey};

VoxelModel pickupModel() { return VoxelModel(kPickupSide, kPickupSide, kItemHeight); }

// A stuffed rabbit sitting up, its face towards -y so the camera meets its eyes.
VoxelModel stuffedRabbit() {
  VoxelModel model = pickupModel();
  model.fillEllipsoid(6, 6.5, 3.8, 4.6, 4.2, 3.8, kPlush);            // body
  model.fillEllipsoid(4, 3.2, 1, 1.6, 1.4, 1.1, kPlush);              // feet
  model.fillEllipsoid(8, 3.2, 1, 1.6, 1.4, 1.1, kPlush);
  model.fillEllipsoid(6, 4.8, 7.6, 3.6, 3.2, 2.9, kPlush);            // head
  model.fillEllipsoid(6, 9.8, 2.5, 1.3, 1.2, 1.3, flat(ink::white));  // tail
  for (const double earX : {4.5, 7.5}) {
    fillRod(model, {earX, 5.5, 9}, {earX, 6, 11.9}, 1.3, 1.0, kPlush);
    model.paint({static_cast<int>(earX), 0, 10, static_cast<int>(earX) + 1, 6, 12}, kPlushPink);
  }
  model.paint({4, 0, 8, 5, 3, 9}, kPickupBlack);
  model.paint({7, 0, 8, 8, 3, 9}, kPickupBlack);
  model.paint({5, 0, 6, 7, 3, 7}, kPlushPink);  // nose
  return model;
}

// Three iced doughnuts, stacked a little askew.
VoxelModel doughnutStack() {
  const Material dough{ink::highlightBeige, ink::lightBeige, ink::redShadow};
  const Material icing{ink::pink, ink::korvel("swop_magenta"), ink::korvel("swop_magentaDim")};
  const std::vector<Material> sprinkles{flat(ink::white), flat(ink::pastelBlue), flat(ink::swop_yellow)};
  VoxelModel model = pickupModel();
  const double shifts[] = {0.0, 0.7, -0.5};
  for (int layer = 0; layer < 3; ++layer) {
    const ModelPoint centre{kPickupMiddle + shifts[layer], kPickupMiddle - shifts[layer], 1.6 + layer * 3.4};
    fillRing(model, centre, 3.6, 2.0, 1.7, dough);
    for (int z = static_cast<int>(centre.z) + 1; z < static_cast<int>(centre.z) + 3; ++z)
      model.paint({0, 0, z, kPickupSide, kPickupSide, z + 1}, icing);
  }
  // Sprinkles on the top doughnut's icing, in a fixed scatter.
  int next = 0;
  for (int y = 0; y < kPickupSide; ++y)
    for (int x = 0; x < kPickupSide; ++x)
      for (int z = kItemHeight - 1; z >= 0; --z) {
        if (!model.solid(x, y, z)) continue;
        if ((x * 3 + y * 5) % 7 == 0) model.set(x, y, z, sprinkles[static_cast<std::size_t>(next++ % 3)]);
        break;
      }
  return model;
}

// A brass horn with its bell towards -y and a red rubber bulb behind.
VoxelModel brassHorn() {
  const Material bulb{ink::lightBeige, ink::midRed, ink::redShadow};
  VoxelModel model = pickupModel();
  fillRod(model, {6, 0.5, 4.5}, {6, 6, 4.5}, 4.2, 1.0, kGold);           // bell
  fillRod(model, {6, 6, 4.5}, {6, 9, 6.5}, 1.0, 1.0, kGold);             // pipe
  fillRod(model, {6, 9, 6.5}, {6, 7, 9}, 1.0, 1.0, kGold);               // the pipe's turn
  model.fillEllipsoid(6, 9.5, 9.5, 2.4, 2.4, 2.2, bulb);
  model.fillEllipsoid(6, 9.8, 3.2, 1.8, 1.8, 3.2, kGold);                // the stand it rests on
  // The bell's mouth, dark inside a bright rim.
  fillRod(model, {6, 0, 4.5}, {6, 2.5, 4.5}, 3.0, 2.0, flat(ink::swop_yellowDim));
  model.clear({0, 0, 0, kPickupSide, 1, kItemHeight});
  return model;
}

// A leather satchel: its flap buckled over the front, a strap looped over the top.
VoxelModel satchel() {
  const Material leather{ink::lightBeige, ink::midRed, ink::redShadow};
  const Material flap{ink::highlightBeige, ink::lightBeige, ink::midRed};
  const Material handle{ink::redShadow, ink::shadow_brown, ink::shadow_brown};
  VoxelModel model = pickupModel();
  model.fill({1, 3, 0, 11, 9, 7}, leather);
  model.clear({1, 3, 6, 2, 9, 7});
  model.clear({10, 3, 6, 11, 9, 7});
  model.paint({1, 3, 6, 11, 9, 7}, flap);
  model.fill({2, 2, 3, 10, 3, 7}, flap);
  model.fill({5, 1, 2, 7, 2, 5}, flat(ink::swop_yellow));  // buckle
  model.set(5, 1, 3, flat(ink::swop_yellowDim));
  for (int step = 0; step <= 16; ++step) {
    const double angle = std::numbers::pi * step / 16.0;
    const int x = static_cast<int>(6.0 - 4.0 * std::cos(angle));
    const int z = static_cast<int>(6.5 + 5.0 * std::sin(angle));
    model.fill({x, 5, z, x + 1, 7, z + 1}, handle);
  }
  return model;
}

// A rolled parchment standing between its two rods, its writing facing the camera on -y.
VoxelModel parchmentScroll() {
  const Material parchment{ink::white, ink::highlightBeige, ink::lightBeige};
  const Material rod{ink::lightBeige, ink::redShadow, ink::shadow_brown};
  const Material writing = flat(ink::midGrey);
  VoxelModel model(kScrollX, kScrollY, kScrollZ);
  model.fill({2, 1, 2, 14, 3, 11}, parchment);
  for (const double z : {1.5, 11.5}) {
    fillRod(model, {1, 2, z}, {15, 2, z}, 1.5, 1.5, parchment);
    fillRod(model, {0, 2, z}, {1.5, 2, z}, 1.1, 1.1, rod);
    fillRod(model, {14.5, 2, z}, {16, 2, z}, 1.1, 1.1, rod);
  }
  for (int z = 4; z <= 9; z += 2) {
    const int end = z == 8 ? 9 : 12;  // a short last line, like a paragraph's
    model.paint({4, 1, z, end, 2, z + 1}, writing);
  }
  return model;
}

struct CrownDesign {
  std::string planet;
  Material metal;
  Material jewel;
  Material velvet;
  int points;
  double pointHeight;
  bool orb;
};

// A crown: a hollow band of metal set with jewels, points round its rim, a velvet cap inside.
VoxelModel crown(const CrownDesign& design) {
  constexpr int kBandTop = 5;
  VoxelModel model = pickupModel();
  const double radius = 5.4;
  // The band is a ring one cell thick on a solid base; the cap rises from inside it, low enough
  // for the points to stand clear of it.
  model.fillCylinder(kPickupMiddle, kPickupMiddle, radius, radius, 0, 1, design.metal);
  for (int z = 1; z < kBandTop; ++z)
    for (int y = 0; y < kPickupSide; ++y)
      for (int x = 0; x < kPickupSide; ++x) {
        const double across = std::hypot(x + 0.5 - kPickupMiddle, y + 0.5 - kPickupMiddle);
        if (across <= radius && across > radius - 1.3) model.set(x, y, z, design.metal);
      }
  model.fillEllipsoid(kPickupMiddle, kPickupMiddle, 4, 4.0, 4.0, 3.2, design.velvet);
  for (int point = 0; point < design.points; ++point) {
    const double angle = 2 * std::numbers::pi * (point + 0.5) / design.points + std::numbers::pi / 4;
    const double x = kPickupMiddle + (radius - 0.7) * std::cos(angle);
    const double y = kPickupMiddle + (radius - 0.7) * std::sin(angle);
    fillRod(model, {x, y, kBandTop - 1.0}, {x, y, kBandTop + design.pointHeight}, 1.7, 0.6, design.metal);
    model.fillEllipsoid(x, y, kBandTop + 0.6 + design.pointHeight, 1.0, 1.0, 1.0, design.jewel);
    // A jewel set in the band under every other point.
    if (point % 2 == 0) {
      const double jx = kPickupMiddle + radius * std::cos(angle);
      const double jy = kPickupMiddle + radius * std::sin(angle);
      model.fillEllipsoid(jx, jy, 2.5, 1.0, 1.0, 1.1, design.jewel);
    }
  }
  if (design.orb) {
    model.fillEllipsoid(kPickupMiddle, kPickupMiddle, 8.2, 1.6, 1.6, 1.6, design.metal);
    fillRod(model, {kPickupMiddle, kPickupMiddle, 9.5}, {kPickupMiddle, kPickupMiddle, 12}, 0.7, 0.7, design.metal);
  }
  return model;
}

const std::vector<CrownDesign>& crownDesigns() {
  const Material red{ink::lightBeige, ink::midRed, ink::redShadow};
  const Material blue{ink::pastelBlue, ink::metallicBlue, ink::shadow_blue};
  const Material green{ink::korvel("swop_green"), ink::swop_greenDim, ink::shadow};
  const Material cyan{ink::swop_cyan, ink::swop_cyanMid, ink::swop_cyanDim};
  const Material magenta{ink::pink, ink::korvel("swop_magenta"), ink::swop_magentaDim};
  const Material redVelvet{ink::midRed, ink::redShadow, ink::shadow_brown};
  const Material blueVelvet{ink::metallicBlue, ink::shadow_blue, ink::shadow};
  const Material purpleVelvet{ink::swop_magentaDim, ink::shadow_magenta, ink::shadow};
  const Material greenVelvet{ink::swop_greenDim, ink::shadow, ink::pureBlack};
  static const std::vector<CrownDesign> designs{
      {"ruradorari", kGold, red, redVelvet, 4, 3.5, true},
      {"safari", kGold, green, greenVelvet, 8, 2.5, false},
      {"egyptus", kGold, blue, blueVelvet, 3, 5.0, false},
      {"penitentiary", kSilver, magenta, purpleVelvet, 6, 3.0, false},
      {"bookworld", kSilver, cyan, blueVelvet, 5, 4.0, true},
      {"uncolourised", kSilver, kSilver, flat(ink::midGrey), 4, 3.5, true},
  };
  return designs;
}

// A small world wearing a ring, its land in a fixed pattern.
VoxelModel ringedPlanet() {
  const Material ocean{ink::pastelBlue, ink::metallicBlue, ink::shadow_blue};
  const Material land{ink::korvel("swop_green"), ink::swop_greenDim, ink::shadow};
  const Material ring{ink::highlightBeige, ink::lightBeige, ink::redShadow};
  VoxelModel model = pickupModel();
  model.fillEllipsoid(kPickupMiddle, kPickupMiddle, 6, 4.6, 4.6, 4.6, ocean);
  for (int z = 0; z < kItemHeight; ++z)
    for (int y = 0; y < kPickupSide; ++y)
      for (int x = 0; x < kPickupSide; ++x)
        if (model.solid(x, y, z) && std::sin(x * 1.1 + z * 0.6) + std::cos(y * 0.9 - z * 0.5) > 0.7)
          model.set(x, y, z, land);
  fillRing(model, {kPickupMiddle, kPickupMiddle, 6}, 5.3, 0.8, 0.5, ring);
  return model;
}

// The reincarnation fish, its head towards -x: `flick` bends its tail one way or the other and
// lifts it off the floor, so the two frames together wriggle.
VoxelModel livelyFish(int flick) {
  const Material scales{ink::highlightBeige, ink::lightBeige, ink::midRed};
  const Material fin{ink::lightBeige, ink::midRed, ink::redShadow};
  VoxelModel model = pickupModel();
  const double lift = flick > 0 ? 1.0 : 0.0;
  model.fillEllipsoid(5, 6, 4 + lift, 4.6, 2.6, 3.4, scales);
  const double tailY = 6 + 1.6 * flick;
  fillRod(model, {8.5, 6, 4 + lift}, {11.5, tailY, 6.5 + lift}, 0.9, 1.8, fin);
  fillRod(model, {8.5, 6, 4 + lift}, {11.5, tailY, 1.5 + lift}, 0.9, 1.8, fin);
  fillRod(model, {3.5, 6, 7 + lift}, {7, 6, 8.5 + lift}, 0.9, 0.6, fin);  // dorsal fin
  for (int x = 4; x < 8; x += 2) model.paint({x, 0, 0, x + 1, kPickupSide, kItemHeight}, fin);  // stripes
  const int eyeZ = static_cast<int>(5 + lift);
  model.paint({2, 0, eyeZ, 4, 5, eyeZ + 1}, flat(ink::white));
  model.paint({2, 0, eyeZ, 3, 5, eyeZ + 1}, kPickupBlack);
  model.paint({1, 0, eyeZ - 2, 2, kPickupSide, eyeZ - 1}, flat(ink::redShadow));  // mouth
  return model;
}

// A dead fish on its side, grey and bony, a cross for an eye: not something to touch.
VoxelModel deadFish() {
  const Material grey{ink::lightGrey, ink::midGrey, ink::shadow_greyBlue};
  const Material bone{ink::white, ink::lightGrey, ink::midGrey};
  VoxelModel model = pickupModel();
  model.fillEllipsoid(5, 6, 1.8, 4.8, 3.4, 1.8, grey);
  fillRod(model, {8.5, 6, 1.5}, {11.8, 3, 1}, 0.8, 1.6, grey);
  fillRod(model, {8.5, 6, 1.5}, {11.8, 9, 1}, 0.8, 1.6, grey);
  for (int x = 3; x <= 7; x += 2) model.paint({x, 3, 0, x + 1, 9, kItemHeight}, bone);  // ribs showing
  model.paint({5, 6, 0, 8, 7, kItemHeight}, bone);                                       // backbone
  for (const auto& [x, y] : {std::pair{1, 3}, std::pair{3, 3}, std::pair{2, 4}, std::pair{1, 5}, std::pair{3, 5}})
    model.paint({x, y, 0, x + 1, y + 1, kItemHeight}, kPickupBlack);  // a cross for an eye
  return model;
}

VoxelModel scrollFootprint() {
  VoxelModel footprint(kScrollX, kScrollY, 1);
  footprint.fill({0, 0, 0, kScrollX, kScrollY, 1}, flat(ink::kShadowInk));
  return footprint;
}

}  // namespace

void addPickupArt(ArtBook& book) {
  book.add("whiteRabbit.extra-life", kSmallItemSpec, outlined(stuffedRabbit()));
  book.add("shadowMask.whiteRabbit", kSmallItemSpec, silhouetteMask(stuffedRabbit()));
  book.add("doughnuts", kSmallItemSpec, outlined(doughnutStack()));
  book.add("shadowMask.doughnuts", kSmallItemSpec, topFaceMask(doughnutStack()));
  book.add("hooter", kSmallItemSpec, outlined(brassHorn()));
  book.add("bag", kSmallItemSpec, outlined(satchel()));
  book.add("scroll", kScrollSpec, outlined(parchmentScroll()));
  // The scroll's mask and shadow are anchored at their bottom centre, not at the scroll's pivot.
  book.add("shadowMask.scroll", kSmallItemSpec, topFaceMask(parchmentScroll()));
  book.add("shadow.scroll", kSmallItemSpec, footprintShadow(scrollFootprint()));
  for (const CrownDesign& design : crownDesigns())
    book.add("crown." + design.planet, kSmallItemSpec, outlined(crown(design)));
  book.add("planet.ruradorari", kSmallItemSpec, outlined(ringedPlanet()));
  book.add("fish.1", kSmallItemSpec, outlined(livelyFish(1)));
  book.add("fish.2", kSmallItemSpec, outlined(livelyFish(-1)));
  book.add("fish.dead", kSmallItemSpec, outlined(deadFish()));
}

}  // namespace twinnel::art
