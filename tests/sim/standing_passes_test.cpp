/*
 * Checks how a character's support is tracked. updateStandingOn recomputes which item each rider
 * stands on after items have been moved. effectiveStandingOn keeps reporting a support the
 * character has just left for a short time, unless the character jumped or that support is gone.
 * Each test builds a TestRoom, settles it so items rest on their supports, moves items by hand and
 * calls the functions directly, setting roomTime itself instead of running a game loop.
 */
#include <variant>

#include <gtest/gtest.h>

#include "sim/effective_standing.h"
#include "sim/update_standing.h"
#include "sim_fixtures.h"

namespace twinnel::sim {
namespace {

using testing::TestRoom;
using world::ItemType;

// One row of the parameterised test: how long after stepping off the clock is read, whether the
// jumped flag is set, whether the ledge is removed, and whether the ledge should still count as
// support.
struct CoyoteCase {
  const char* name;
  double sinceSteppingOff;
  bool jumped;
  bool supportRemoved;
  bool stillStanding;
};

class CoyoteTest : public ::testing::TestWithParam<CoyoteCase> {};

TEST_P(CoyoteTest, AnItemThatSteppedOffStillStandsForAMoment) {
  const CoyoteCase& c = GetParam();
  TestRoom t;
  const auto ledge = t.add("ledge", ItemType::floor, {0, 0, 0, 32, 32, 12});
  const auto zozo = t.add("zozo", ItemType::zozo, {20, 10, 12, 12, 12, 12});
  t.settle();
  t.room.roomTime = 100;
  // zozo starts at x 20 and is 12 wide; moving it 13 puts it at x 33, past the ledge's far edge at
  // 32, so updateStandingOn finds no support under it.
  t.move("zozo", {13, 0, 0});
  updateStandingOn(t.room);
  ASSERT_EQ(t.standingOn("zozo"), "");

  std::get<world::CharacterPayload>(t.item("zozo").payload).jumped = c.jumped;
  if (c.supportRemoved) world::removeItemFromRoom(t.room, ledge);
  // updateStandingOn ran at roomTime 100, so this sets how long ago zozo stepped off; the cases
  // put the cut-off between 83 and 84 ms.
  t.room.roomTime = 100 + c.sinceSteppingOff;

  EXPECT_EQ(effectiveStandingOn(t.room, zozo), c.stillStanding ? ledge : world::kNoItem);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoyoteTest,
                         ::testing::Values(CoyoteCase{"rightAway", 0, false, false, true},
                                           CoyoteCase{"after83ms", 83, false, false, true},
                                           CoyoteCase{"after84ms", 84, false, false, false},
                                           CoyoteCase{"afterJumping", 10, true, false, false},
                                           CoyoteCase{"supportGone", 10, false, true, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(EffectiveStandingOnTest, IsTheSupportWhileStanding) {
  TestRoom t;
  const auto floor = t.add("floor", ItemType::floor, {0, 0, 0, 32, 32, 12});
  const auto zozo = t.add("zozo", ItemType::zozo, {10, 10, 12, 12, 12, 12});
  t.settle();
  // A real support under the character is still reported even with jumped set; a jump only ends
  // the grace period after stepping off.
  std::get<world::CharacterPayload>(t.item("zozo").payload).jumped = true;
  EXPECT_EQ(effectiveStandingOn(t.room, zozo), floor);
}

TEST(UpdateStandingOnTest, MovesRidersToTheirNewSupportOrToNone) {
  TestRoom t;
  t.add("near", ItemType::floor, {0, 0, 0, 32, 32, 12});
  t.add("far", ItemType::floor, {32, 0, 0, 32, 32, 12});
  t.add("walker", ItemType::zozo, {10, 10, 12, 12, 12, 12});
  // faller sits at y 40, outside both floors' y range of 0 to 32, so settling gives it no support.
  t.add("faller", ItemType::viroz, {10, 40, 20, 12, 12, 12});
  t.add("leaver", ItemType::pushableBlock, {0, 0, 12, 16, 16, 12});
  t.settle();
  ASSERT_EQ(t.standingOn("walker"), "near");
  ASSERT_EQ(t.standingOn("faller"), "");
  ASSERT_EQ(t.standingOn("leaver"), "near");

  t.move("walker", {30, 0, 0});
  t.move("leaver", {0, -20, 0});
  updateStandingOn(t.room);

  EXPECT_EQ(t.standingOn("walker"), "far");
  EXPECT_EQ(t.standingOn("leaver"), "");
  // The old support's list of riders must be emptied as well, not only each rider's own
  // standingOn.
  EXPECT_TRUE(t.item("near").state.stoodOnBy.empty());
}

}  // namespace
}  // namespace twinnel::sim
