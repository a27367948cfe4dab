/*
 * Builds each hero's list of body parts for a pose, placed in the character's own frame. Both
 * functions turn the pose's gait into a stride and a bob, lay down feet, body, arms and head in
 * that order, then add eyes and details, most of them painted. Later parts overwrite earlier ones,
 * and painted parts only recolour voxels already solid, so the head must come before its eyes.
 * Falling replaces the gait-driven feet, hands and ears with fixed raised positions, eyesClosed
 * swaps open eyes for a flat dark line, and glance moves the eyes sideways.
 */
#include "art/families/character_designs.h"

#include "art/core/inks.h"

namespace twinnel::art {

namespace {

// How far the legs reach and the body rises in a pose: stride 1 puts the left foot forward,
// -1 the right; the body rises by `bob` as the legs pass each other.
struct GaitStep {
  double stride = 0;
  double bob = 0;
};

// Still and falling both give the zero step: neither swings the legs nor lifts the body, and the
// falling positions are chosen by the callers instead.
GaitStep gaitStepOf(Gait gait) {
  switch (gait) {
    case Gait::strideOne:
      return {1, 0};
    case Gait::passing:
      return {0, 1};
    case Gait::strideTwo:
      return {-1, 0};
    case Gait::still:
    case Gait::falling:
      break;
  }
  return {};
}

// Multiplying each left offset by the side mirrors one description across the body, so every
// per-side loop draws a matched pair.
constexpr double kBodySides[] = {1.0, -1.0};  // the character's left, then its right

const Material kEyeWhite = flat(ink::white);
const Material kEyeBlack = flat(ink::pureBlack);

// How far across the face the pupils move: towards the hero's left (+) or right (-).
double glanceSide(const Pose& pose) {
  // Glance::ahead gives 0, which leaves the pupils or eyes centred.
  return pose.glance == Glance::left ? 1.0 : pose.glance == Glance::right ? -1.0 : 0.0;
}

}  // namespace

std::vector<BodyPart> zideParts(const Pose& pose) {
  const Material skin{ink::pastelBlue, ink::pastelBlue, ink::metallicBlue};
  const Material deep{ink::metallicBlue, ink::metallicBlue, ink::shadow_blue};
  const Material boots{ink::white, ink::lightGrey, ink::midGrey};
  const bool falling = pose.gait == Gait::falling;
  const GaitStep step = gaitStepOf(pose.gait);
  const double up = step.bob;
  std::vector<BodyPart> parts;
  for (const double side : kBodySides) {
    // With strideOne the left foot (side 1) sits at forward 0.8 + 1.6 = 2.4 and the right at 0.8 -
    // 1.6 = -0.8; passing puts both at 0.8. Falling ignores the stride and spreads the feet wider,
    // 3.0 instead of 2.3.
    const BodyPoint foot = falling ? BodyPoint{0.4, 3.0 * side, 0.9} : BodyPoint{0.8 + 1.6 * step.stride * side, 2.3 * side, 1.0};
    parts.push_back(ball(foot, {2.2, 1.5, 1.1}, boots));
  }
  // Only the parts above the feet add `up`, so the passing step lifts the body one pixel while the
  // feet stay on the floor.
  parts.push_back(ball({0, 0, 4.4 + up}, {3.5, 3.7, 3.0}, skin));
  parts.push_back(ball({-3.4, 0, 3.4 + up}, {1.1, 1.1, 1.1}, deep));  // a round little tail
  for (const double side : kBodySides) {
    const BodyPoint shoulder{0.2, 3.3 * side, 6.2 + up};
    // Hands swing against the feet: with strideOne the left hand sits at 0.8 - 1.2 = -0.4, behind,
    // while the left foot is forward. Falling raises both hands above the head.
    const BodyPoint hand = falling ? BodyPoint{0.6, 5.4 * side, 10.2} : BodyPoint{0.8 - 1.2 * step.stride * side, 4.4 * side, 3.6 + up};
    parts.push_back(stick(shoulder, hand, 0.9, skin));
    parts.push_back(ball(hand, {1.0, 1.0, 1.0}, deep));
  }
  parts.push_back(ball({0.4, 0, 9.2 + up}, {4.5, 4.9, 3.9}, skin));
  for (const double side : kBodySides) {
    const BodyPoint eye{3.6, 2.6 * side, 10.0 + up};
    // A single lowered dark ball replaces both the white and the pupil.
    if (pose.eyesClosed) {
      parts.push_back(painted(ball({eye.forward, eye.left, eye.up - 0.6}, {1.6, 1.1, 0.5}, kEyeBlack)));
    } else {
      parts.push_back(painted(ball(eye, {1.6, 1.3, 1.9}, kEyeWhite)));
      // The pupil sits 0.5 forward of the white and slides 0.7 across the face with the glance.
      parts.push_back(painted(ball({eye.forward + 0.5, eye.left + 0.7 * glanceSide(pose), eye.up - 0.3}, {1.6, 0.6, 1.0}, kEyeBlack)));
    }
  }
  parts.push_back(ball({4.6, 0, 8.4 + up}, {0.9, 0.9, 0.8}, deep));  // a button nose
  // The bob is zero while falling, so this mouth needs no `up`.
  if (falling) parts.push_back(painted(ball({4.4, 0, 7.0}, {1.6, 0.8, 0.7}, kEyeBlack)));  // an "oh!"
  // A springy sprout on top.
  parts.push_back(stick({-0.4, 0, 12.6 + up}, {0.3, 0, 13.8 + up}, 0.6, deep));
  parts.push_back(ball({0.6, 0, 14.2 + up}, {1.0, 1.0, 0.9}, skin));
  return parts;
}

std::vector<BodyPart> zevurParts(const Pose& pose) {
  const Material skin{ink::pink, ink::pink, ink::swop_magentaDim};
  const Material cream{ink::lightBeige, ink::lightBeige, ink::redShadow};
  const Material leather{ink::redShadow, ink::redShadow, ink::shadow};
  const bool falling = pose.gait == Gait::falling;
  const GaitStep step = gaitStepOf(pose.gait);
  const double up = step.bob;
  std::vector<BodyPart> parts;
  for (const double side : kBodySides) {
    const BodyPoint hip{0, 1.2 * side, 4.0 + up};
    // Zevur's stride is longer than Zide's: with strideTwo the right foot (side -1) gets 0.6 + 2.2
    // = 2.8.
    const BodyPoint foot = falling ? BodyPoint{0.4, 2.6 * side, 1.4} : BodyPoint{0.6 + 2.2 * step.stride * side, 1.4 * side, 0.9};
    // The leg ends 0.5 behind and 0.6 above the foot's centre, meeting the top back of the shoe
    // rather than its toe.
    parts.push_back(stick(hip, {foot.forward - 0.5, foot.left, foot.up + 0.6}, 0.8, skin));
    parts.push_back(ball(foot, {1.7, 1.0, 0.9}, leather));
  }
  parts.push_back(ball({0, 0, 5.6 + up}, {2.3, 2.5, 2.2}, skin));
  // A painted belly patch: it colours only the body ball beneath it.
  parts.push_back(painted(ball({2.0, 0, 5.2 + up}, {1.0, 1.4, 1.4}, cream)));
  // The satchel on the back, with its flap.
  parts.push_back(ball({-2.4, 0.4, 5.6 + up}, {1.2, 1.9, 1.6}, leather));
  parts.push_back(painted(ball({-2.4, 0.4, 6.9 + up}, {1.7, 2.2, 0.6}, cream)));
  for (const double side : kBodySides) {
    const BodyPoint shoulder{0.3, 2.2 * side, 7.2 + up};
    // Arms counter-swing by 1.8 per stride, against the legs' 2.2.
    const BodyPoint hand = falling ? BodyPoint{0.3, 4.0 * side, 11.2} : BodyPoint{0.6 - 1.8 * step.stride * side, 3.0 * side, 4.4 + up};
    parts.push_back(stick(shoulder, hand, 0.7, skin));
  }
  parts.push_back(ball({0.3, 0, 9.3 + up}, {2.9, 3.1, 2.6}, skin));
  parts.push_back(painted(ball({3.0, 0, 8.4 + up}, {1.2, 1.6, 1.0}, cream)));  // the muzzle
  parts.push_back(ball({3.3, 0, 9.2 + up}, {0.6, 0.6, 0.5}, flat(ink::redShadow)));
  for (const double side : kBodySides) {
    // Here the glance moves the whole eye by 0.5, since Zevur's eyes are dark ovals with no white.
    const BodyPoint eye{2.6, 1.4 * side + 0.5 * glanceSide(pose), 10.3 + up};
    parts.push_back(pose.eyesClosed ? painted(ball({eye.forward, eye.left, eye.up - 0.5}, {1.4, 0.9, 0.4}, kEyeBlack))
                                    : painted(ball(eye, {1.4, 0.5, 1.2}, kEyeBlack)));
    // Tall ears, pricked up, or streaming upwards in a fall.
    const BodyPoint base{-0.4, 1.2 * side, 10.8 + up};
    // Falling ears are narrower at the tip and rise to a fixed 14.2, untouched by the bob.
    const BodyPoint tip = falling ? BodyPoint{-0.4, 1.5 * side, 14.2} : BodyPoint{-0.4, 1.8 * side, 13.4 + up};
    parts.push_back(stick(base, tip, 1.0, skin));
    // The inner ear is a cream stripe 0.8 forward of the ear's axis; being painted, it shows only
    // where it overlaps the ear stick.
    parts.push_back(painted(stick({base.forward + 0.8, base.left, base.up + 0.5}, {tip.forward + 0.8, tip.left, tip.up}, 0.5, cream)));
  }
  return parts;
}

}  // namespace twinnel::art
