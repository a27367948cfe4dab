/*
 * Tests turnTowards and the visual-turning mechanic. turnTowards rotates a vector towards a target
 * direction by at most a given angle, and the mechanic uses it each sub-step to turn a character's
 * drawn facing towards its real facing. Angles are read in the xy plane, with anticlockwise as
 * positive. The cases cover the short way round, keeping the turned vector's length, stopping on
 * the target, snapping to it once nearly in line, the exactly opposite case and vectors too short
 * to give a direction.
 */
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "character_fixtures.h"
#include "sim/characters/visual_turning.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {
namespace {

using testing::CharacterRoom;
using world::Xyz;

// Ignores z, so only the horizontal heading is compared.
double angleOf(const Xyz& vector) { return std::atan2(vector.y, vector.x); }

TEST(CharacterVisualTurningTest, TurnsTheShortWayByAtMostTheRate) {
  const Xyz turned = turnTowards({1, 0, 0}, {0, 1, 0}, 0.09);
  EXPECT_NEAR(angleOf(turned), 0.09, 1e-12);
  const Xyz back = turnTowards({1, 0, 0}, {0, -1, 0}, 0.09);
  EXPECT_NEAR(angleOf(back), -0.09, 1e-12);
}

TEST(CharacterVisualTurningTest, KeepsItsOwnLength) {
  // The turned vector keeps its own length of 2; the target's length of 0.5 only gives the
  // direction.
  const Xyz turned = turnTowards({2, 0, 0}, {0, 0.5, 0}, 0.3);
  EXPECT_NEAR(world::lengthXyz(turned), 2, 1e-12);
}

TEST(CharacterVisualTurningTest, StopsAtTheFacingRatherThanOvershooting) {
  const Xyz target{std::cos(0.05), std::sin(0.05), 0};
  const Xyz turned = turnTowards({1, 0, 0}, target, 0.09);
  EXPECT_NEAR(angleOf(turned), 0.05, 1e-12);
}

TEST(CharacterVisualTurningTest, BecomesTheFacingOnceInLine) {
  const Xyz target{0, 2, 0};
  // Once nearly in line, the result is the target itself, length 2 included, rather than the
  // turned input. Both a tiny z tilt and a tiny x offset count as in line.
  EXPECT_EQ(turnTowards({0, 1, 0.00000001}, target, 0.09), target);
  EXPECT_EQ(turnTowards({0.00001, 1, 0}, target, 0.09), target);
}

TEST(CharacterVisualTurningTest, TurnsAnticlockwiseFromTheOppositeWay) {
  // A target exactly opposite, or 0.00005 rad to either side of opposite, still turns
  // anticlockwise, so a small wobble near the opposite direction does not flip the turning
  // direction.
  for (const double offset : {0.0, 0.00005, -0.00005}) {
    const Xyz target{std::cos(std::numbers::pi + offset), std::sin(std::numbers::pi + offset), 0};
    const Xyz turned = turnTowards({1, 0, 0}, target, 0.09);
    EXPECT_NEAR(angleOf(turned), 0.09, 1e-12) << "offset " << offset;
  }
}

TEST(CharacterVisualTurningTest, LeavesVectorsTooShortToPointAlone) {
  const Xyz tiny{0.005, 0, 0};
  EXPECT_EQ(turnTowards(tiny, {0, 1, 0}, 0.09), tiny);
  // A target too short to give a direction leaves the vector unchanged as well.
  EXPECT_EQ(turnTowards({1, 0, 0}, tiny, 0.09), (Xyz{1, 0, 0}));
}

TEST(CharacterVisualTurningTest, TheDrawnFacingFollowsTheFacingAtItsRate) {
  CharacterRoom t;
  t.addCharacter("zozo", world::ItemType::zozo, {0, 0, 0});
  world::CharacterPayload& zozo = t.character("zozo");
  zozo.visualFacingVector = {1, 0, 0};
  zozo.facing = {0, 1, 0};
  MechanicsContext context = t.context(false);

  const MechanicsResult result = visualTurningMechanic(context, t.handle("zozo"));

  EXPECT_EQ(result.movementType, MovementType::steady);
  // The mechanic turns by 0.009 per ms times dt, which is 0.09 rad with 10 ms sub-steps. 17 such
  // steps reach 1.53 rad and 18 reach 1.62 rad, so the 19 calls in all are enough to finish the
  // quarter turn of about 1.571 rad.
  EXPECT_NEAR(angleOf(zozo.visualFacingVector), 0.009 * t.dt, 1e-12);
  for (int step = 0; step < 18; ++step) visualTurningMechanic(context, t.handle("zozo"));
  EXPECT_EQ(zozo.visualFacingVector, zozo.facing) << "a quarter turn takes about 175 ms";
}

}  // namespace
}  // namespace twinnel::sim
