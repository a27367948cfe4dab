#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/core/inks.h"
#include "art/families/item_art.h"
#include "art/families/korvel_art.h"

// Things that are carried, pushed or roll: the portable cube, drum and bundle of sticks, the
// sliding puck, the ball, the spring in its three states and the rolling spiky ball. Only the
// cube takes the room's hue, as the blocks it stands among do; the rest keep their colours.

namespace twinnel::art {

namespace {

constexpr int kPortableSide = kSmallItemSide;
constexpr double kPortableMiddle = kPortableSide / 2.0;

VoxelModel portableModel() { return VoxelModel(kPortableSide, kPortableSide, kItemHeight); }

// A cube with bevelled light edges and a sunken panel on each face.
VoxelModel bevelledCube() {
  const Material body{ink::replaceLight, ink::replaceDark, ink::shadow};
  const Material edge{ink::white, ink::replaceLight, ink::replaceDark};
  const Material panel{ink::replaceDark, ink::shadow, ink::pureBlack};
  VoxelModel model = portableModel();
  model.fill({0, 0, 0, kPortableSide, kPortableSide, kItemHeight}, body);
  for (int z = 0; z < kItemHeight; ++z)
    for (int y = 0; y < kPortableSide; ++y)
      for (int x = 0; x < kPortableSide; ++x) {
        const int edges = (x == 0 || x == kPortableSide - 1) + (y == 0 || y == kPortableSide - 1) + (z == 0 || z == kItemHeight - 1);
        if (edges >= 2) model.set(x, y, z, edge);
      }
  model.paint({3, 3, kItemHeight - 1, kPortableSide - 3, kPortableSide - 3, kItemHeight}, panel);
  model.paint({0, 3, 3, 1, kPortableSide - 3, kItemHeight - 3}, panel);
  model.paint({3, 0, 3, kPortableSide - 3, 1, kItemHeight - 3}, panel);
  return model;
}

// A drum: a skin stretched on top, hoops round both rims and cords zigzagging between them.
VoxelModel snareDrum() {
  const Material shell{ink::lightBeige, ink::midRed, ink::redShadow};
  const Material hoop{ink::white, ink::lightGrey, ink::midGrey};
  const Material skin{ink::white, ink::highlightBeige, ink::lightBeige};
  const Material cord = flat(ink::swop_yellow);
  VoxelModel model = portableModel();
  model.fillCylinder(kPortableMiddle, kPortableMiddle, 5.6, 5.6, 0, kItemHeight, shell);
  model.paint({0, 0, 0, kPortableSide, kPortableSide, 2}, hoop);
  model.paint({0, 0, kItemHeight - 2, kPortableSide, kPortableSide, kItemHeight}, hoop);
  model.paint({0, 0, kItemHeight - 1, kPortableSide, kPortableSide, kItemHeight}, {skin.top, hoop.left, hoop.right});
  // Cords run round the shell as a zigzag between the hoops.
  for (int z = 2; z < kItemHeight - 2; ++z)
    for (int y = 0; y < kPortableSide; ++y)
      for (int x = 0; x < kPortableSide; ++x) {
        if (!model.solid(x, y, z)) continue;
        const int around = (x + kPortableSide - y) % 8;
        if (around == z - 2 || around == 9 - z) model.set(x, y, z, cord);
      }
  return model;
}

// A bundle of logs lying along y, tied with a cord, their cut ends towards the camera.
VoxelModel stickBundle() {
  const Material bark{ink::lightBeige, ink::highlightBeige, ink::redShadow};
  const Material heart{ink::lightBeige, ink::swop_yellowMid, ink::redShadow};
  const Material tie{ink::midRed, ink::redShadow, ink::shadow_brown};
  VoxelModel model = portableModel();
  const std::array<ModelPoint, 6> ends{{{2.2, 0, 2}, {6, 0, 2}, {9.8, 0, 2}, {4.1, 0, 5.6}, {7.9, 0, 5.6}, {6, 0, 9.2}}};
  for (const ModelPoint& end : ends) {
    fillRod(model, end, {end.x, kPortableSide, end.z}, 2.1, 2.1, bark);
    model.paint({static_cast<int>(end.x), 0, static_cast<int>(end.z), static_cast<int>(end.x) + 1, 1,
                 static_cast<int>(end.z) + 1},
                heart);
  }
  for (const int y : {3, 8}) model.paint({0, y, 0, kPortableSide, y + 1, kItemHeight}, tie);
  return model;
}

// A flat black puck with a bright band round it, so it shows on dark floors.
VoxelModel hockeyPuck() {
  const Material rubber{ink::midGrey, ink::shadow, ink::pureBlack};
  const Material band{ink::white, ink::pastelBlue, ink::metallicBlue};
  VoxelModel model = portableModel();
  model.fillCylinder(kPortableMiddle, kPortableMiddle, 5.6, 5.6, 0, 4, rubber);
  model.paint({0, 0, 1, kPortableSide, kPortableSide, 3}, band);
  model.paint({0, 0, 3, kPortableSide, kPortableSide, 4}, rubber);
  return model;
}

// A ball of segments in alternating colours, like a beach ball.
VoxelModel segmentedBall(const std::vector<Material>& segments) {
  VoxelModel model = portableModel();
  model.fillEllipsoid(kPortableMiddle, kPortableMiddle, kPortableMiddle, 5.8, 5.8, 5.8, segments.front());
  for (int z = 0; z < kItemHeight; ++z)
    for (int y = 0; y < kPortableSide; ++y)
      for (int x = 0; x < kPortableSide; ++x) {
        if (!model.solid(x, y, z)) continue;
        const double angle = std::atan2(y + 0.5 - kPortableMiddle, x + 0.5 - kPortableMiddle) + std::numbers::pi;
        const auto segment = static_cast<std::size_t>(angle / (2 * std::numbers::pi) * 6) % segments.size();
        model.set(x, y, z, segments[segment]);
      }
  // A cap where the segments meet on top.
  model.paint({5, 5, 8, 7, 7, kItemHeight}, flat(ink::white));
  return model;
}

// A coil spring between a base plate and a red pad, `height` cells tall.
VoxelModel coilSpring(int height) {
  const Material steel{ink::white, ink::lightGrey, ink::midGrey};
  const Material plate{ink::lightGrey, ink::midGrey, ink::shadow};
  const Material pad{ink::lightBeige, ink::midRed, ink::redShadow};
  VoxelModel model = portableModel();
  model.fillCylinder(kPortableMiddle, kPortableMiddle, 5.6, 5.6, 0, 1, plate);
  const int coils = 3;
  const double gap = (height - 3.0) / coils;
  for (int coil = 0; coil < coils; ++coil)
    fillRing(model, {kPortableMiddle, kPortableMiddle, 1.5 + gap * (coil + 0.5)}, 4.0, 0.9, std::max(0.6, gap / 2.2), steel);
  model.fillCylinder(kPortableMiddle, kPortableMiddle, 5.2, 5.2, height - 2, height, pad);
  return model;
}

struct SpringState {
  std::string name;
  int height;
};

const std::vector<SpringState>& springStates() {
  static const std::vector<SpringState> states{{"released", kItemHeight}, {"compressed", 8}, {"moreCompressed", 5}};
  return states;
}

// A dark iron ball bristling with steel spikes. The spikes stand square to the line of sight,
// so each shows as a sharp point in the outline; `turn` turns them a sixteenth of a turn, so
// the two frames alternate as the ball rolls.
VoxelModel spikyBall(int turn) {
  const Material iron{ink::shadow, ink::shadow_greyBlue, ink::pureBlack};
  const Material spike{ink::white, ink::lightGrey, ink::midGrey};
  VoxelModel model = portableModel();
  const ModelPoint centre{kPortableMiddle, kPortableMiddle, kPortableMiddle};
  model.fillEllipsoid(centre.x, centre.y, centre.z, 3.6, 3.6, 3.6, iron);
  // Across the picture and up it, as directions in the model.
  const ModelPoint across{1 / std::numbers::sqrt2, -1 / std::numbers::sqrt2, 0};
  const ModelPoint up{1 / std::sqrt(6.0), 1 / std::sqrt(6.0), 2 / std::sqrt(6.0)};
  for (int around = 0; around < 8; ++around) {
    const double a = around * std::numbers::pi / 4 + turn * std::numbers::pi / 8;
    const ModelPoint d{across.x * std::cos(a) + up.x * std::sin(a), across.y * std::cos(a) + up.y * std::sin(a),
                       across.z * std::cos(a) + up.z * std::sin(a)};
    fillRod(model, {centre.x + d.x * 2.5, centre.y + d.y * 2.5, centre.z + d.z * 2.5},
            {centre.x + d.x * 6.4, centre.y + d.y * 6.4, centre.z + d.z * 6.4}, 1.3, 0.3, spike);
  }
  // A stud facing the viewer, catching the light.
  model.fillEllipsoid(centre.x - 2.6, centre.y - 2.6, centre.z + 1.5, 0.9, 0.9, 0.9, spike);
  return model;
}

}  // namespace

void addPortableArt(ArtBook& book) {
  book.add("cube", kSmallItemSpec, outlined(bevelledCube()));
  book.add("drum", kSmallItemSpec, outlined(snareDrum()));
  book.add("shadowMask.drum", kSmallItemSpec, topFaceMask(snareDrum()));
  book.add("sticks", kSmallItemSpec, outlined(stickBundle()));
  book.add("puck", kSmallItemSpec, outlined(hockeyPuck()));

  const std::vector<Material> beach{{ink::lightBeige, ink::midRed, ink::redShadow},
                                    {ink::white, ink::lightGrey, ink::midGrey},
                                    {ink::pastelBlue, ink::metallicBlue, ink::shadow_blue}};
  const std::vector<Material> plain{{ink::white, ink::lightGrey, ink::midGrey},
                                    {ink::lightGrey, ink::midGrey, ink::shadow}};
  book.add("ball", kSmallItemSpec, outlined(segmentedBall(beach)));
  book.add("ball.uncolourised", kSmallItemSpec, outlined(segmentedBall(plain)));
  book.add("shadowMask.ball", kSmallItemSpec, silhouetteMask(segmentedBall(plain)));

  for (const SpringState& state : springStates()) {
    book.add("spring." + state.name, kSmallItemSpec, outlined(coilSpring(state.height)));
    book.add("shadowMask.spring." + state.name, kSmallItemSpec, topFaceMask(coilSpring(state.height)));
  }
  book.add("spikyBall.1", kSmallItemSpec, outlined(spikyBall(0)));
  book.add("spikyBall.2", kSmallItemSpec, outlined(spikyBall(1)));
}

}  // namespace twinnel::art
