/*
 * Checks the two-way mapping between input actions and their names: every action's name reads back
 * as that action, the names follow the game's spelling, and strings that are not exact names read
 * back as no action.
 */
#include "input/action.h"

#include <gtest/gtest.h>

namespace twinnel::input {
namespace {

TEST(ActionTest, EveryNameReadsBackAsItsAction) {
  // Each action goes through actionName and back through actionFromName; streaming the name makes
  // a failing action identifiable.
  for (const Action action : kAllActions) EXPECT_EQ(actionFromName(actionName(action)), action) << actionName(action);
}

TEST(ActionTest, NamesKeepTheGamesSpellingAndOrder) {
  // The count is fixed at 30, so adding or removing an action must update this check.
  EXPECT_EQ(kActionCount, 30U);
  EXPECT_EQ(actionName(Action::jump), "jump");
  EXPECT_EQ(actionName(Action::swopZozo), "swop.zozo");
  EXPECT_EQ(actionName(Action::swopViroz), "swop.viroz");
  EXPECT_EQ(actionName(Action::menu_openOrExit), "menu_openOrExit");
  EXPECT_EQ(actionName(Action::lookShift), "lookShift");
  EXPECT_EQ(actionName(Action::end), "end");
}

TEST(ActionTest, UnknownNamesAreNone) {
  // The camel-case form is rejected because the stored name is dotted ("swop.zozo"), so lookup
  // only matches exact names.
  EXPECT_FALSE(actionFromName("swopZozo"));
  EXPECT_FALSE(actionFromName(""));
}

}  // namespace
}  // namespace twinnel::input
