#include <optional>
#include <string>

#include "art/core/inks.h"
#include "art/core/voxel_render.h"
#include "art/families/item_art.h"
#include "art/families/korvel_art.h"

// The things players work by hand: the lever switch, the floor button, the joystick that steers
// a robot, and the arcade button and joystick of the on-screen controls. Their bases take the
// room's hue; the parts that move keep bright colours of their own so their state reads at once:
// the lever leans left or right with a lamp lit on that side, a pressed button sinks flush and
// darkens, a pushed joystick's ball lights.

namespace twinnel::art {

namespace {

constexpr double kControlMiddle = kSmallItemSide / 2.0;
const Material kControlBase{ink::replaceLight, ink::replaceDark, ink::shadow};
const Material kControlMetal{ink::white, ink::lightGrey, ink::midGrey};

enum class Lever { left, right };

// The switch's box, with a lamp on the side the lever leans to.
VoxelModel switchBase(std::optional<Lever> lever) {
  constexpr int kBaseTop = 5;
  const Material unlit{ink::shadow, ink::shadow, ink::shadow};
  const Material lit{ink::white, ink::swop_yellow, ink::swop_yellow};
  VoxelModel model(kSmallItemSide, kSmallItemSide, kItemHeight);
  model.fill({1, 1, 0, kSmallItemSide - 1, kSmallItemSide - 1, kBaseTop}, kControlBase);
  model.fillCylinder(kControlMiddle, kControlMiddle, 2.2, 2.2, kBaseTop, kBaseTop + 1, flat(ink::shadow));
  if (lever) {
    // The -y face is on the screen's left, the -x face on its right.
    model.paint({5, 1, 2, 7, 2, 4}, *lever == Lever::left ? lit : unlit);
    model.paint({1, 5, 2, 2, 7, 4}, *lever == Lever::right ? lit : unlit);
  }
  return model;
}

VoxelModel leverSwitch(Lever lever) {
  VoxelModel model = switchBase(lever);
  // Screen left is +x and -y together; the lever leans that way or the other.
  const double lean = lever == Lever::left ? 3.6 : -3.6;
  const ModelPoint tip{kControlMiddle + lean, kControlMiddle - lean, 9.6};
  fillRod(model, {kControlMiddle, kControlMiddle, 5}, tip, 0.9, 0.9, kControlMetal);
  model.fillEllipsoid(tip.x, tip.y, tip.z, 2.2, 2.2, 2.0, {ink::lightBeige, ink::midRed, ink::redShadow});
  return model;
}

// The floor button: a plate in the room's hue with a red cap, raised or pressed flush.
VoxelModel floorButton(bool pressed) {
  VoxelModel model(kSmallItemSide, kSmallItemSide, kItemHeight);
  model.fill({0, 0, 0, kSmallItemSide, kSmallItemSide, 1}, kControlBase);
  model.fillCylinder(kControlMiddle, kControlMiddle, 4.2, 4.2, 0, 2, flat(ink::shadow));
  const Material up{ink::lightBeige, ink::midRed, ink::redShadow};
  const Material down{ink::redShadow, ink::shadow_brown, ink::shadow_brown};
  model.fillCylinder(kControlMiddle, kControlMiddle, 3.4, 3.4, 1, pressed ? 2 : 5, pressed ? down : up);
  return model;
}

struct JoystickParts {
  bool stick;
  bool ball;
  bool active;
};

VoxelModel joystick(JoystickParts parts) {
  constexpr double kBallHeight = 9.5;
  VoxelModel model(kSmallItemSide, kSmallItemSide, kItemHeight);
  if (parts.stick) {
    // A metal box, so it stands out from a floor of the room's hue, under a plate in that hue.
    model.fill({1, 1, 0, kSmallItemSide - 1, kSmallItemSide - 1, 3}, {ink::lightGrey, ink::midGrey, ink::shadow});
    model.fill({2, 2, 3, kSmallItemSide - 2, kSmallItemSide - 2, 4}, kControlBase);
    fillRod(model, {kControlMiddle, kControlMiddle, 3}, {kControlMiddle, kControlMiddle, kBallHeight}, 0.9, 0.9,
            kControlMetal);
  }
  if (parts.ball) {
    const Material rest{ink::lightBeige, ink::midRed, ink::redShadow};
    const Material lit{ink::white, ink::swop_yellow, ink::highlightBeige};
    model.fillEllipsoid(kControlMiddle, kControlMiddle, kBallHeight, 2.7, 2.7, 2.6, parts.active ? lit : rest);
  }
  return model;
}

// The on-screen arcade button: a cap in the key colours, which the sheet recolours for each
// action, in a dark bezel. The label printed on it is clipped to its top. A pressed button is
// shown a pixel lower, so its picture keeps the cap's top where it was and raises the bezel a
// cell instead: on screen the bezel stays put and the cap sinks into it.
constexpr double kArcadeMiddle = kBlockItemSide / 2.0;
constexpr int kBezelHeight = 3;
constexpr int kCapTop = 9;

VoxelModel arcadeCap(int bottom, const Material& cap) {
  VoxelModel model(kBlockItemSide, kBlockItemSide, kItemHeight);
  model.fillCylinder(kArcadeMiddle, kArcadeMiddle, 6.4, 6.4, bottom, kCapTop, cap);
  return model;
}

VoxelModel arcadeButton(bool pressed) {
  const int bottom = pressed ? 1 : 0;
  VoxelModel model = arcadeCap(bottom + kBezelHeight, {ink::replaceLight, ink::replaceDark, ink::replaceDark});
  model.fillCylinder(kArcadeMiddle, kArcadeMiddle, 7.9, 7.9, bottom, bottom + kBezelHeight,
                     {ink::midGrey, ink::shadow, ink::shadow});
  // A glint on the far left of the cap's rim, where the light catches it until it is pushed in.
  if (!pressed) model.paint({11, 5, kCapTop - 1, 14, 8, kCapTop}, flat(ink::white));
  return model;
}

Painter arcadeSurfaceMask() {
  return [](const ArtSpec& spec) {
    return renderVoxels(arcadeCap(kBezelHeight, {ink::kMaskInk, ink::kTransparent, ink::kTransparent}), spec);
  };
}

}  // namespace

void addControlArt(ArtBook& book) {
  book.add("switch.left", kSmallItemSpec, outlined(leverSwitch(Lever::left)));
  book.add("switch.right", kSmallItemSpec, outlined(leverSwitch(Lever::right)));
  book.add("shadowMask.switch", kSmallItemSpec, topFaceMask(switchBase(std::nullopt)));

  book.add("buttonInGame", kSmallItemSpec, outlined(floorButton(false)));
  book.add("buttonInGame.pressed", kSmallItemSpec, outlined(floorButton(true)));
  book.add("shadowMask.buttonInGame", kSmallItemSpec, topFaceMask(floorButton(true)));

  book.add("joystick.stick", kSmallItemSpec, outlined(joystick({.stick = true, .ball = false, .active = false})));
  book.add("joystick.ball", kSmallItemSpec, outlined(joystick({.stick = false, .ball = true, .active = false})));
  book.add("joystick.ball.active", kSmallItemSpec, outlined(joystick({.stick = false, .ball = true, .active = true})));
  book.add("joystick.whole", kSmallItemSpec, outlined(joystick({.stick = true, .ball = true, .active = false})));
  book.add("shadowMask.joystick", kSmallItemSpec, topFaceMask(joystick({.stick = true, .ball = false, .active = false})));

  book.add("button", kBlockItemSpec, outlined(arcadeButton(false)));
  book.add("button.pressed", kBlockItemSpec, outlined(arcadeButton(true)));
  book.add("button.surfaceMask", kBlockItemSpec, arcadeSurfaceMask());
}

}  // namespace twinnel::art
