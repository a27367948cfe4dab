/*
 * Ties the jump launch constants to jumpLaunchSpeed and checks that jumpVelocityOf picks the right
 * one from item type, big-jump flag and spring. The two parameterised suites are independent: the
 * first checks values, the second checks selection.
 */
#include <string>

#include <gtest/gtest.h>

#include "character_fixtures.h"
#include "sim/characters/jump_velocity.h"

namespace twinnel::sim {
namespace {

using testing::CharacterRoom;
using world::ItemType;

struct JumpRowCase {
  const char* name;
  double heightPx;
  double launch;
  double expected;
};

class CharacterJumpRowTest : public ::testing::TestWithParam<JumpRowCase> {};

TEST_P(CharacterJumpRowTest, LaunchesAtTheSpeedForItsHeight) {
  const JumpRowCase& row = GetParam();
  // Each constant must match its worked value. For zozo, 0.05 + 0.002 * (32.3 - 1.1) = 0.1124; for
  // viroz, 0.05 + 0.002 * 13 = 0.076.
  EXPECT_NEAR(row.launch, row.expected, 1e-9);
  // Because each expected value is this same formula, the two checks together bind each constant
  // to jumpLaunchSpeed of its height.
  EXPECT_NEAR(jumpLaunchSpeed(row.heightPx), 0.05 + 0.002 * (row.heightPx - 1.1), 1e-12);
}

// The spring rows are 12 px higher than the plain ones, one block, which adds 0.024 to each
// launch.
INSTANTIATE_TEST_SUITE_P(Rows, CharacterJumpRowTest,
                         ::testing::Values(JumpRowCase{"zozo", 32.3, kZozoJump, 0.1124},
                                           JumpRowCase{"zozoOnSpring", 44.3, kZozoSpringJump, 0.1364},
                                           JumpRowCase{"viroz", 14.1, kVirozJump, 0.076},
                                           JumpRowCase{"virozOnSpring", 26.1, kVirozSpringJump, 0.1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct JumperCase {
  const char* name;
  ItemType type;
  bool bigJump;
  bool offSpring;
  double expected;
};

class CharacterJumpVelocityTest : public ::testing::TestWithParam<JumperCase> {};

TEST_P(CharacterJumpVelocityTest, PicksTheCharactersRow) {
  const JumperCase& c = GetParam();
  CharacterRoom t;
  t.addCharacter("jumper", c.type, {0, 0, 0});
  t.character("jumper").isBigJump = c.bigJump;
  EXPECT_DOUBLE_EQ(jumpVelocityOf(t.item("jumper"), c.offSpring), c.expected);
}

// A viroz on a big jump uses the zozo rows, and twinnel always uses them.
INSTANTIATE_TEST_SUITE_P(
    Jumpers, CharacterJumpVelocityTest,
    ::testing::Values(JumperCase{"zozo", ItemType::zozo, false, false, kZozoJump},
                      JumperCase{"zozoOffSpring", ItemType::zozo, false, true, kZozoSpringJump},
                      JumperCase{"viroz", ItemType::viroz, false, false, kVirozJump},
                      JumperCase{"virozOffSpring", ItemType::viroz, false, true, kVirozSpringJump},
                      JumperCase{"virozBigJump", ItemType::viroz, true, false, kZozoJump},
                      JumperCase{"virozBigJumpOffSpring", ItemType::viroz, true, true, kZozoSpringJump},
                      JumperCase{"twinnel", ItemType::twinnel, false, false, kZozoJump},
                      JumperCase{"twinnelOffSpring", ItemType::twinnel, false, true, kZozoSpringJump}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace twinnel::sim
