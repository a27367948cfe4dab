#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "art/core/inks.h"
#include "art/families/monster_art.h"

// The creatures: the spiked snapping turtle, the wasp that flies on a rotor, the monkey and
// the elephant that ride the headless base, and the grinning skier.

namespace twinnel::art {

namespace {

constexpr double kFlanks[] = {1.0, -1.0};  // the creature's left, then its right

const Material kBeastEyeWhite = flat(ink::white);
const Material kBeastBlack = flat(ink::pureBlack);
const Material kFang = flat(ink::white);
const Material kZozoSkin{ink::pastelBlue, ink::pastelBlue, ink::metallicBlue};

// A low, domed shell ridged with pale spikes, a hooked head stretched out to
// snap and four stumpy legs that step in turn between the frames.
std::vector<BodyPart> snappingTurtle(int frame) {
  const Material skin{ink::moss, ink::moss, ink::swop_greenDim};
  const Material shell{ink::midRed, ink::redShadow, ink::shadow_brown};
  const Material spike{ink::white, ink::highlightBeige, ink::lightBeige};
  const double step = frame == 0 ? 1.0 : -1.0;
  std::vector<BodyPart> parts;
  for (const double front : {1.0, -1.0})
    for (const double side : kFlanks) {
      const double swing = 1.0 * step * front * side;
      parts.push_back(stick({2.8 * front, 3.0 * side, 2.4}, {2.8 * front + swing, 4.2 * side, 0.8}, 1.2, skin));
    }
  parts.push_back(stick({-4.4, 0, 2.4}, {-5.8, 0, 1.4}, 0.6, skin));  // a pointed tail
  parts.push_back(ball({0, 0, 3.0}, {5.2, 4.8, 3.8}, shell));
  const Material belly{ink::swop_yellow, ink::swop_yellowMid, ink::swop_yellowDim};
  parts.push_back(ball({0, 0, 1.6}, {5.4, 5.0, 0.8}, belly));
  for (int ridge = -1; ridge <= 1; ++ridge)
    parts.push_back(stick({ridge * 2.6, 0, 5.6}, {ridge * 2.6, 0, 8.2}, 0.9, spike));
  for (const double side : kFlanks)
    parts.push_back(stick({-0.2, 2.6 * side, 4.8}, {-0.2, 3.6 * side, 6.6}, 0.7, spike));
  // The head juts further out on the second frame: it snaps as it goes.
  const double reach = frame == 0 ? 0 : 0.8;
  parts.push_back(stick({3.8, 0, 3.0}, {5.4 + reach, 0, 3.8}, 1.5, skin));
  parts.push_back(ball({6.4 + reach, 0, 4.2}, {2.4, 2.2, 2.1}, skin));
  parts.push_back(painted(ball({8.4 + reach, 0, 3.4}, {1.0, 1.8, 0.5}, kBeastBlack)));  // the beak's gape
  for (const double side : kFlanks) {
    parts.push_back(painted(ball({7.2 + reach, 1.3 * side, 5.2}, {0.8, 0.7, 0.8}, kBeastEyeWhite)));
    parts.push_back(painted(ball({7.8 + reach, 1.3 * side, 5.2}, {0.5, 0.5, 0.5}, flat(ink::midRed))));
  }
  return parts;
}

// A striped wasp slung under a rotor, big-eyed, sting out and legs dangling. The two blades turn
// an eighth of a circle each frame.
std::vector<BodyPart> rotorWasp(int frame) {
  const Material yellow{ink::swop_yellow, ink::swop_yellowMid, ink::swop_yellowDim};
  const Material stripe{ink::shadow_brown, ink::shadow, ink::pureBlack};
  const Material eye{ink::midRed, ink::midRed, ink::redShadow};
  const Material blade{ink::white, ink::lightGrey, ink::midGrey};
  std::vector<BodyPart> parts;
  for (const double side : kFlanks)
    for (const double along : {1.6, -0.6})
      parts.push_back(stick({along, 1.2 * side, 3.6}, {along + 0.6, 2.4 * side, 0.8}, 0.7, stripe));
  parts.push_back(ball({-1.6, 0, 4.6}, {4.4, 3.4, 3.2}, yellow));
  for (const double band : {-0.8, -3.4})
    parts.push_back(painted(ball({band, 0, 4.6}, {1.0, 3.6, 3.4}, kBeastBlack)));
  parts.push_back(stick({-5.6, 0, 4.0}, {-7.6, 0, 2.4}, 0.6, stripe));  // the sting
  parts.push_back(ball({2.8, 0, 5.8}, {2.6, 2.8, 2.6}, yellow));
  for (const double side : kFlanks) parts.push_back(painted(ball({3.8, 1.6 * side, 6.4}, {1.4, 1.2, 1.5}, eye)));
  parts.push_back(painted(ball({5.2, 0, 4.8}, {0.6, 1.0, 0.5}, kBeastBlack)));  // mandibles
  parts.push_back(stick({0, 0, 7.4}, {0, 0, 10.4}, 0.7, stripe));
  parts.push_back(ball({0, 0, 10.5}, {1.2, 1.2, 0.8}, stripe));
  const double angle = frame * std::numbers::pi / 4;
  for (const double end : kFlanks) {
    const BodyPoint tip{end * 8.0 * std::cos(angle), end * 8.0 * std::sin(angle), 10.5};
    parts.push_back(stick({0, 0, 10.5}, tip, 0.8, blade));
  }
  return parts;
}

// The monkey's top half: hunched shoulders, long arms reaching out with big fists, a round
// head with wide pink-lined ears, a pale face and bared fangs under a scowl, and a long tail
// curling up behind it that shows who it is from the back.
std::vector<BodyPart> reachingMonkey() {
  const Material fur{ink::midRed, ink::redShadow, ink::shadow_brown};
  const Material face{ink::highlightBeige, ink::lightBeige, ink::redShadow};
  const Material innerEar{ink::pink, ink::pink, ink::swop_magentaDim};
  std::vector<BodyPart> parts;
  const Material tail{ink::redShadow, ink::shadow_brown, ink::shadow};
  const BodyPoint tailCurve[] = {{-2.4, -1.0, 2.0}, {-4.6, -1.8, 3.0}, {-5.6, -2.4, 6.6}, {-5.2, -2.4, 10.6},
                                 {-3.8, -2.2, 12.4}};
  for (std::size_t joint = 1; joint < std::size(tailCurve); ++joint)  // the tail, curling up over its head
    parts.push_back(stick(tailCurve[joint - 1], tailCurve[joint], 0.9, tail));
  parts.push_back(ball({-3.2, -2.0, 11.4}, {1.0, 1.0, 1.0}, face));
  parts.push_back(ball({-0.6, 0, 3.0}, {2.8, 3.6, 3.0}, fur));
  parts.push_back(painted(ball({-3.0, 0, 3.4}, {1.0, 2.0, 2.2}, flat(ink::shadow_brown))));  // a dark saddle down its back
  for (const double side : kFlanks) {
    parts.push_back(stick({0, 3.2 * side, 5.0}, {3.6, 4.0 * side, 2.6}, 1.0, fur));
    parts.push_back(ball({4.2, 4.0 * side, 2.4}, {1.4, 1.3, 1.3}, face));  // fists
  }
  parts.push_back(ball({0.6, 0, 8.0}, {3.0, 3.2, 3.0}, fur));
  for (const double side : kFlanks) {
    parts.push_back(ball({0, 3.8 * side, 8.8}, {0.9, 1.2, 1.7}, fur));
    parts.push_back(painted(ball({0.8, 4.0 * side, 8.8}, {0.6, 0.8, 1.2}, innerEar)));
  }
  parts.push_back(painted(ball({3.0, 0, 8.2}, {1.0, 2.4, 2.0}, face)));
  parts.push_back(ball({3.4, 0, 6.8}, {1.3, 1.6, 1.1}, face));  // the muzzle
  parts.push_back(painted(ball({4.4, 0, 6.5}, {0.6, 1.2, 0.4}, kBeastBlack)));
  for (const double side : kFlanks) {
    parts.push_back(painted(ball({4.5, 0.6 * side, 6.8}, {0.4, 0.35, 0.35}, kFang)));
    parts.push_back(painted(ball({3.6, 1.1 * side, 8.8}, {0.6, 0.6, 0.7}, kBeastBlack)));
    parts.push_back(painted(stick({3.4, 0.3 * side, 10.0}, {3.0, 2.0 * side, 9.6}, 0.45, kBeastBlack)));  // brows
  }
  return parts;
}

// An elephant's big head: broad ears spread wide, little angry eyes, tusks, and a long trunk
// swinging down and curling forward. From behind, the dark fans of its ears give it away.
std::vector<BodyPart> chargingElephant() {
  const Material hide{ink::lightGrey, ink::midGrey, ink::shadow_greyBlue};
  const Material earBack{ink::midGrey, ink::shadow_greyBlue, ink::shadow};  // darker, so the ears stand off the head
  const Material innerEar{ink::pink, ink::pink, ink::swop_magentaDim};
  std::vector<BodyPart> parts;
  parts.push_back(ball({-1.0, 0, 3.2}, {3.0, 3.4, 3.2}, hide));
  parts.push_back(ball({1.0, 0, 7.8}, {4.2, 4.4, 4.2}, hide));
  for (const double side : kFlanks) {
    parts.push_back(ball({-0.4, 5.6 * side, 8.0}, {1.2, 3.2, 4.2}, earBack));
    parts.push_back(painted(ball({0.6, 5.6 * side, 8.0}, {0.8, 2.4, 3.4}, innerEar)));
    parts.push_back(stick({4.0, 1.8 * side, 4.8}, {6.8, 2.2 * side, 6.0}, 0.7, kFang));
    parts.push_back(painted(ball({4.4, 1.8 * side, 9.0}, {0.7, 0.6, 0.7}, kBeastBlack)));
    parts.push_back(painted(stick({4.6, 0.9 * side, 10.2}, {4.2, 2.8 * side, 9.8}, 0.4, kBeastBlack)));
  }
  parts.push_back(stick({4.6, 0, 6.6}, {6.8, 0, 3.0}, 1.5, hide));
  parts.push_back(stick({6.8, 0, 3.0}, {8.2, 0, 1.6}, 1.1, hide));
  parts.push_back(stick({8.2, 0, 1.6}, {9.0, 0, 3.0}, 0.9, hide));  // curled up at its tip
  return parts;
}

// The skier: a blue-skinned zozo gone bad in a ski suit, on two long skis, glaring over a toothy
// grin, goggles pushed up under a bobble hat and poles planted either side. The starred one wears
// a tall striped hat.
struct SkierColours {
  Material body;
  Material gear;
  Material trim;
};

std::vector<BodyPart> skier(const SkierColours& colours, bool tallHat) {
  const Material pole{ink::lightGrey, ink::midGrey, ink::shadow};
  const Material lens{ink::swop_cyan, ink::swop_cyanMid, ink::swop_cyanDim};
  std::vector<BodyPart> parts;
  for (const double side : kFlanks) {
    parts.push_back(stick({-4.6, 1.8 * side, 0.6}, {5.2, 1.8 * side, 0.6}, 0.6, colours.gear));
    parts.push_back(stick({5.2, 1.8 * side, 0.6}, {6.6, 1.8 * side, 1.6}, 0.6, colours.gear));  // turned-up tips
    parts.push_back(ball({0.4, 1.8 * side, 1.6}, {1.6, 0.9, 0.9}, colours.trim));                // boots
  }
  parts.push_back(ball({0, 0, 5.6}, {3.4, 3.6, 3.6}, colours.body));
  for (const double side : kFlanks) {
    parts.push_back(stick({0.6, 3.2 * side, 6.0}, {1.8, 4.6 * side, 4.2}, 0.6, colours.body));
    parts.push_back(stick({1.8, 4.6 * side, 5.0}, {0.8, 4.8 * side, 0.2}, 0.35, pole));
  }
  parts.push_back(ball({0.6, 0, 10.2}, {3.4, 3.6, 3.0}, kZozoSkin));
  parts.push_back(ball({0.2, 0, 13.2}, {2.8, 3.0, 1.6}, colours.gear));
  parts.push_back(painted(ball({0.6, 0, 12.4}, {3.4, 3.6, 0.6}, colours.trim)));  // the hat's brim
  parts.push_back(painted(stick({3.0, -2.2, 12.4}, {3.0, 2.2, 12.4}, 0.7, lens)));  // goggles pushed up
  for (const double side : kFlanks) {
    parts.push_back(painted(ball({3.4, 1.4 * side, 10.4}, {1.4, 1.1, 1.2}, kBeastEyeWhite)));
    parts.push_back(painted(ball({4.0, 1.2 * side, 10.2}, {1.2, 0.6, 0.8}, kBeastBlack)));
  }
  parts.push_back(painted(ball({3.8, 0, 8.4}, {0.5, 1.8, 0.6}, kBeastBlack)));
  for (const double tooth : {-1.0, 0.0, 1.0}) parts.push_back(painted(ball({4.0, tooth, 8.6}, {0.3, 0.3, 0.3}, kFang)));
  if (!tallHat) {
    parts.push_back(ball({-0.2, 0, 15.2}, {1.2, 1.2, 1.2}, colours.trim));
    return parts;
  }
  for (int band = 0; band < 4; ++band)
    parts.push_back(stick({-0.2, 0, 13.6 + band * 1.6}, {-0.2, 0, 14.4 + band * 1.6}, 2.0,
                          band % 2 == 0 ? colours.gear : colours.trim));
  const Material crown{ink::pastelBlue, ink::metallicBlue, ink::shadow_blue};
  parts.push_back(ball({-0.2, 0, 20.2}, {2.4, 2.4, 0.6}, crown));
  parts.push_back(painted(ball({1.6, 0, 16.8}, {0.6, 0.6, 0.6}, flat(ink::white))));  // a star
  return parts;
}

const SkierColours kGreenAndPink{{ink::moss, ink::moss, ink::swop_greenDim},
                                 {ink::pink, ink::pink, ink::swop_magentaDim},
                                 {ink::white, ink::lightGrey, ink::midGrey}};
const SkierColours kStarsAndStripes{{ink::metallicBlue, ink::metallicBlue, ink::shadow_blue},
                                    {ink::midRed, ink::midRed, ink::redShadow},
                                    {ink::white, ink::lightGrey, ink::midGrey}};

// Shadows may fall on either skier: the mask covers both.
Painter skierMask(double facing) {
  return [facing](const ArtSpec& spec) {
    RgbaImage mask = sculptedMask(skier(kStarsAndStripes, true), facing)(spec);
    const RgbaImage other = sculptedMask(skier(kGreenAndPink, false), facing)(spec);
    for (int y = 0; y < mask.height; ++y)
      for (int x = 0; x < mask.width; ++x)
        if (other.at(x, y).a != 0) mask.set(x, y, other.at(x, y));
    return mask;
  };
}

}  // namespace

void addBeastMonsterArt(ArtBook& book) {
  for (const int direction : kFourWayDirections) {
    const std::string name = "turtle.d" + std::to_string(direction);
    addSequence(book, name, 2, snappingTurtle, facingOfDirection(direction));
  }
  addFacingMasks(book, "turtle", kMonsterSpec, snappingTurtle(0));
  // Turned to the screen's left so its striped tail and sting show beside its face.
  addSequence(book, "helicopterBug", 4, rotorWasp, facingOfDirection(6));
  addFourWay(book, "monkey", kMonsterSpec, reachingMonkey());
  addFourWay(book, "elephant", kMonsterSpec, chargingElephant());
  addFourWay(book, "skiZozo.greenAndPink", kMonsterSpec, skier(kGreenAndPink, false));
  addFourWay(book, "skiZozo.starsAndStripes", kTallMonsterSpec, skier(kStarsAndStripes, true));
  for (const int direction : {2, 4})
    book.add("shadowMask.skiZozo.d" + std::to_string(direction), kTallMonsterSpec,
             skierMask(facingOfDirection(direction)));
}

}  // namespace twinnel::art
