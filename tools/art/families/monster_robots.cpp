#include <cmath>
#include <numbers>
#include <string>

#include "art/core/inks.h"
#include "art/families/monster_art.h"

// The machines: the pepper-pot robot that patrols the diagonals, the chrome cyborg that flies on
// a jet of flame, the headless base with its ring of scanning lights that carries other heads,
// and the heads it carries: the joystick-steered robot and the bad-tempered computer.

namespace twinnel::art {

namespace {

constexpr double kSides[] = {1.0, -1.0};  // the machine's left, then its right

// Machines that do not turn face the camera: forward is towards the viewer, left is the
// screen's left. The pepper-pot turns partway to the screen's left, showing its eye stalk side on.
const double kFacingViewer = facingOfDirection(5);
const double kPepperPotFacing = facingOfDirection(6) - 0.3;

const Material kChrome{ink::white, ink::lightGrey, ink::midGrey};
const Material kGunmetal{ink::midGrey, ink::shadow_greyBlue, ink::shadow};
const Material kHueBody{ink::replaceLight, ink::replaceLight, ink::replaceDark};
const Material kRivet = flat(ink::shadow);
const Material kRedGlow{ink::swop_yellow, ink::lightBeige, ink::midRed};
const Material kDimLamp{ink::redShadow, ink::redShadow, ink::shadow};
const Material kBlack = flat(ink::pureBlack);
const Material kRobotSteel{ink::lightGrey, ink::midGrey, ink::shadow_greyBlue};
const Material kDimEye{ink::lightBeige, ink::midRed, ink::redShadow};

// The pepper-pot: a bronze skirt studded with rows of bumps under a slatted collar, a dome in
// the room's hue with an eye on a stalk, a prodder and a gun. Between the frames the eye and the
// dome's lamps flare and the gun jerks back. The dark one, for dimmed rooms, is gunmetal with
// only its eye lit. The skirt keeps its own colour so the robot stands out from the floor.
std::vector<BodyPart> pepperPot(int frame, bool dark) {
  const Material body = dark ? kGunmetal : Material{ink::highlightBeige, ink::swop_yellowMid, ink::swop_yellowDim};
  const Material trim = dark ? Material{ink::shadow_greyBlue, ink::shadow, ink::pureBlack} : kRobotSteel;
  const bool flare = frame == 1;
  std::vector<BodyPart> parts;
  parts.push_back(ball({0, 0, 2.5}, {5.4, 5.4, 4.6}, body));
  parts.push_back(ball({0, 0, 0.6}, {5.8, 5.8, 1.2}, trim));  // the rim it glides on
  for (int row = 0; row < 2; ++row)
    for (int column = -3; column <= 3; ++column) {
      const double angle = column * 0.5;
      const double reach = row == 0 ? 5.3 : 4.5;
      parts.push_back(painted(ball({reach * std::cos(angle), reach * std::sin(angle), 2.2 + row * 2.4},
                                   {0.7, 0.7, 0.7}, dark ? kBlack : kRivet)));
    }
  parts.push_back(ball({0, 0, 7.4}, {4.0, 4.0, 1.4}, trim));
  parts.push_back(painted(ball({0, 0, 7.2}, {4.2, 4.2, 0.5}, kBlack)));  // its grille
  parts.push_back(ball({0, 0, 8.6}, {3.2, 3.2, 3.2}, dark ? trim : kHueBody));
  for (const double side : kSides)
    parts.push_back(ball({0.4, 2.7 * side, 10.4}, {0.9, 0.9, 1.0}, flare ? kRedGlow : kDimLamp));
  // The eye on its stalk.
  parts.push_back(stick({2.0, 0, 10.0}, {5.2, 0, 10.4}, 0.6, kBlack));
  parts.push_back(ball({5.6, 0, 10.4}, {1.0, 1.2, 1.2}, flare || dark ? kRedGlow : kDimEye));
  // The prodder on its left, the gun on its right.
  const double recoil = flare ? -0.8 : 0;
  parts.push_back(stick({3.0, 1.8, 6.4}, {7.0, 2.4, 6.0}, 0.6, trim));
  parts.push_back(ball({7.4, 2.4, 6.0}, {1.0, 1.3, 1.3}, kBlack));
  parts.push_back(stick({3.0, -1.8, 6.4}, {6.6 + recoil, -2.2, 6.6}, 0.5, trim));
  if (flare) parts.push_back(ball({7.4, -2.2, 6.6}, {1.0, 1.0, 1.0}, kRedGlow));
  return parts;
}

// The cyborg: stocky chrome limbs, a square chest unit, a helmet with a crest and a red visor
// slit, clawed hands held out to grab, and on its back the jet pack it flies on, its two nozzles
// glowing: that pack is what shows when it turns away.
std::vector<BodyPart> cyborg() {
  const Material joints = kGunmetal;
  std::vector<BodyPart> parts;
  for (const double side : kSides) {
    parts.push_back(stick({0, 1.5 * side, 5.0}, {0.3, 1.7 * side, 1.4}, 1.1, kChrome));
    parts.push_back(ball({0.8, 1.7 * side, 0.9}, {1.9, 1.2, 0.9}, joints));
  }
  parts.push_back(ball({0, 0, 7.0}, {2.6, 3.4, 2.8}, kChrome));
  parts.push_back(painted(box({2.0, 0, 7.2}, {1.0, 1.6, 1.2}, 0.3, joints)));  // the chest unit
  parts.push_back(painted(ball({2.4, 0.7, 7.5}, {0.8, 0.6, 0.6}, kRedGlow)));
  parts.push_back(box({-2.8, 0, 7.8}, {1.0, 2.2, 2.2}, 0.4, joints));  // the jet pack
  for (const double side : kSides) {
    parts.push_back(painted(box({-3.4, 1.1 * side, 6.4}, {0.6, 0.6, 0.6}, 0, kRedGlow)));  // its nozzles
    parts.push_back(ball({0, 3.4 * side, 8.6}, {1.4, 1.3, 1.1}, joints));  // shoulder pads
    parts.push_back(stick({0.2, 3.6 * side, 8.0}, {3.4, 3.4 * side, 6.4}, 0.9, kChrome));
    parts.push_back(stick({3.6, 3.4 * side, 6.4}, {5.0, 4.0 * side, 6.8}, 0.5, joints));  // claws
    parts.push_back(stick({3.6, 3.4 * side, 6.4}, {5.0, 2.8 * side, 5.8}, 0.5, joints));
  }
  parts.push_back(ball({0.2, 0, 11.4}, {2.6, 2.6, 2.6}, kChrome));
  parts.push_back(painted(ball({2.4, 0, 11.6}, {0.8, 2.2, 0.7}, kRedGlow)));  // the visor slit
  parts.push_back(painted(ball({2.4, 0, 10.0}, {0.6, 1.0, 0.5}, kBlack)));     // a grille for a mouth
  for (const double side : kSides) parts.push_back(ball({0, 2.6 * side, 11.6}, {0.9, 0.8, 1.3}, joints));  // ear bolts
  parts.push_back(stick({1.4, 0, 13.6}, {-1.6, 0, 13.8}, 0.8, joints));  // the crest
  return parts;
}

// The headless base: a wheeled chassis with a collar on top where heads sit, and four lamps
// round its front. `lit` says which lamp glows: 1 to 4 from the screen's left, 0 none, and
// anything above 4 all of them.
std::vector<BodyPart> headlessBase(int lit) {
  std::vector<BodyPart> parts;
  parts.push_back(ball({0, 0, 1.4}, {5.6, 5.6, 1.8}, kGunmetal));  // the skirt over its wheels
  parts.push_back(ball({0, 0, 4.6}, {5.2, 5.2, 2.8}, kHueBody));
  parts.push_back(stick({0, 0, 6.4}, {0, 0, 10.0}, 3.0, kChrome));
  parts.push_back(ball({0, 0, 10.8}, {4.4, 4.4, 1.2}, kGunmetal));
  // The lamps sit on the front half of the body, viewed from the camera's side.
  for (int lamp = 1; lamp <= 4; ++lamp) {
    const double angle = (2.5 - lamp) * 0.6;  // from the screen's left round to its right
    const bool on = lit > 4 || lit == lamp;
    const BodyPoint where{5.0 * std::cos(angle), 5.0 * std::sin(angle), 4.8};
    parts.push_back(ball(where, {1.1, 1.1, 1.1}, on ? kRedGlow : kDimLamp));
  }
  return parts;
}

// The joystick-steered robot: a boxy head on a short neck, its face a dark screen lit by two
// square eyes and a grin, dials for ears and a pair of aerials. Its back is a panel of vents with
// a cable running down to the neck, so it still reads as a machine from behind.
std::vector<BodyPart> steeredRobot() {
  const Material casing{ink::pastelBlue, ink::metallicBlue, ink::shadow_blue};
  // The screen glows, so it keeps one colour whichever way it turns.
  const Material screen = flat(ink::swop_cyanDim);
  const Material eye = flat(ink::white);
  std::vector<BodyPart> parts;
  parts.push_back(stick({0, 0, 0}, {0, 0, 2.4}, 1.5, kGunmetal));  // its neck
  parts.push_back(box({0, 0, 6.6}, {3.0, 4.2, 4.0}, 0.8, casing));
  parts.push_back(painted(box({2.6, 0, 6.4}, {1.0, 3.4, 2.8}, 0.4, screen)));
  for (const double side : kSides) {
    parts.push_back(painted(box({2.6, 1.5 * side, 7.4}, {1.0, 0.8, 1.0}, 0, eye)));
    parts.push_back(box({0, 4.6 * side, 6.6}, {1.4, 0.7, 1.4}, 0.6, kGunmetal));  // ear dials
    parts.push_back(stick({-0.5, 2.5 * side, 10.0}, {-0.5, 2.5 * side, 13.0}, 0.5, kBlack));
    parts.push_back(ball({-0.5, 2.5 * side, 13.5}, {1.1, 1.1, 1.0}, kRedGlow));
  }
  parts.push_back(painted(box({2.6, 0, 4.8}, {1.0, 1.8, 0.4}, 0, eye)));  // a grin
  parts.push_back(painted(box({-2.6, 0, 6.8}, {1.0, 3.0, 2.6}, 0.4, kChrome)));  // the back panel
  for (int vent = 0; vent < 3; ++vent)
    parts.push_back(painted(box({-2.6, 0, 5.4 + vent * 1.4}, {1.0, 2.2, 0.3}, 0, kBlack)));
  parts.push_back(stick({-3.4, -2.0, 4.6}, {-1.4, -1.2, 1.0}, 0.6, kBlack));  // its cable
  return parts;
}

// The computer: a hulking old monitor over the keyboard it thumps, a scowl on its glowing screen
// and the deep box of its tube behind, slotted with vents and trailing its cable.
std::vector<BodyPart> angryComputer() {
  const Material casing{ink::white, ink::lightGrey, ink::midGrey};
  const Material keyboard{ink::lightGrey, ink::midGrey, ink::shadow_greyBlue};
  const Material screen{ink::swop_cyan, ink::swop_cyan, ink::swop_cyanMid};
  std::vector<BodyPart> parts;
  parts.push_back(box({3.6, 0, 1.0}, {2.2, 4.6, 0.8}, 0.3, keyboard));
  for (const double row : {2.8, 4.4})
    for (int key = -2; key <= 2; ++key)
      parts.push_back(painted(box({row, key * 1.8, 1.8}, {0.4, 0.5, 0.2}, 0, kRivet)));
  parts.push_back(stick({-0.6, 0, 1.0}, {-0.6, 0, 3.8}, 1.4, kGunmetal));
  parts.push_back(box({-2.8, 0, 7.2}, {2.0, 3.8, 3.0}, 0.8, casing));  // the deep old tube
  parts.push_back(box({0.6, 0, 7.6}, {2.2, 5.0, 3.8}, 0.6, casing));
  parts.push_back(painted(box({2.8, 0, 7.8}, {0.5, 4.0, 2.9}, 0.4, screen)));
  for (int vent = 0; vent < 3; ++vent)
    parts.push_back(painted(box({-4.6, 0, 5.8 + vent * 1.4}, {0.8, 2.6, 0.4}, 0, kBlack)));
  parts.push_back(stick({-4.6, -2.0, 5.2}, {-5.6, -3.0, 1.0}, 0.6, kBlack));  // its cable
  for (const double side : kSides) {
    parts.push_back(painted(stick({3.0, 0.6 * side, 10.0}, {3.0, 3.0 * side, 9.0}, 0.7, kBlack)));  // frowning brows
    parts.push_back(painted(ball({3.0, 1.8 * side, 8.2}, {1.2, 0.9, 0.9}, kRedGlow)));
  }
  parts.push_back(painted(stick({3.0, -2.0, 5.8}, {3.0, 2.0, 5.8}, 0.7, kBlack)));  // a gritted mouth
  parts.push_back(painted(ball({3.0, -4.2, 4.4}, {0.6, 0.5, 0.5}, kRedGlow)));     // its power lamp
  return parts;
}

}  // namespace

void addRobotMonsterArt(ArtBook& book) {
  const auto light = [](int frame) { return pepperPot(frame, false); };
  const auto dark = [](int frame) { return pepperPot(frame, true); };
  addSequence(book, "dalek", 2, light, kPepperPotFacing);
  addSequence(book, "dalek.dark", 2, dark, kPepperPotFacing);
  book.add("shadowMask.dalek", kMonsterSpec, sculptedMask(pepperPot(0, false), kPepperPotFacing));
  addFourWay(book, "cyberman", kMonsterSpec, cyborg());
  book.add("headlessBase", kMonsterSpec, sculpted(headlessBase(0), kFacingViewer));
  addSequence(book, "headlessBase", 4, [](int frame) { return headlessBase(frame + 1); }, kFacingViewer);
  book.add("headlessBase.all", kMonsterSpec, sculpted(headlessBase(5), kFacingViewer));
  addFourWay(book, "charles", kMonsterSpec, steeredRobot());
  addFacingMasks(book, "charles", kMonsterSpec, steeredRobot());
  addFourWay(book, "computerBot", kMonsterSpec, angryComputer());
}

}  // namespace twinnel::art
