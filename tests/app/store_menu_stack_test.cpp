/*
 * Table-driven test of reduceGameMenus. Each StackCase pairs a starting menu stack and one action
 * with the stack expected afterwards, and the parameterised test applies the reducer in place and
 * compares the result. The top of the stack is index zero, so a push puts the new entry at the
 * front and a pop removes the front one. A separate test checks that a focus change touches only
 * the top entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/store/reducers.h"

// Every menu stack action against the stack it leaves.

namespace twinnel::app {
namespace {

using nlohmann::json;

// Builds an entry with a false flag, an empty optional and, by default, an empty object as its
// parameter. An expected stack therefore matches only if the reducer leaves those fields as they
// were.
MenuEntry entry(std::string menuId, json menuParam = json::object()) {
  return {std::move(menuId), false, std::move(menuParam), std::nullopt};
}

// The main menu the player may close, marked by isClosable in its parameter. The open-or-exit
// cases show it closing, while unclosableMainMenu stays put.
MenuEntry closableMain() { return entry("mainMenu", {{"isClosable", true}}); }

struct StackCase {
  std::string name;
  MenuStack before;
  Action action;
  MenuStack after;
};

// The two death entries differ only in n, so the death cases can tell which dialog ends on top.
// The cases fix several rules. Hold and map open only on an empty stack or over the paused menu,
// and map closes itself. A new death dialog goes under a single open one but replaces anything
// else, including two deaths. An error replaces the whole stack with one errorCaught entry that
// lists each message with its stack.
std::vector<StackCase> stackCases() {
  const MenuEntry hold = entry("hold");
  const MenuEntry map = entry("map");
  const MenuEntry death1 = entry("death", {{"n", 1}});
  const MenuEntry death2 = entry("death", {{"n", 2}});
  // The main menu a finished game leaves is the unclosable one with its scrollable-selection flag
  // set. The game-ended cases expect this form, alone or under the score entry.
  MenuEntry mainAfterGame = unclosableMainMenu();
  mainAfterGame.scrollableSelection = true;
  return {
      {"openOrExitOpensClosableMainWhenEmpty", {}, actions::MenuOpenOrExitPressed{true}, {closableMain()}},
      {"openOrExitLeavesEmptyWhenNotAskedToOpen", {}, actions::MenuOpenOrExitPressed{false}, {}},
      {"openOrExitPopsTheTop", {map, hold}, actions::MenuOpenOrExitPressed{true}, {hold}},
      {"openOrExitClosesClosableMain", {closableMain()}, actions::MenuOpenOrExitPressed{true}, {}},
      {"openOrExitKeepsUnclosableMain", {unclosableMainMenu()}, actions::MenuOpenOrExitPressed{true},
       {unclosableMainMenu()}},
      {"openOrExitPopsOverUnclosableMain", {entry("about"), unclosableMainMenu()}, actions::MenuOpenOrExitPressed{true},
       {unclosableMainMenu()}},
      {"goToSubmenuPushes", {hold}, actions::GoToSubmenu{"about", json::object()}, {entry("about"), hold}},
      {"backPops", {entry("about"), hold}, actions::BackToParentMenu{}, {hold}},
      {"backOnEmptyStaysEmpty", {}, actions::BackToParentMenu{}, {}},
      {"closeAllEmpties", {entry("about"), hold}, actions::CloseAllMenus{}, {}},
      {"holdOpensPausedOnEmpty", {}, actions::HoldPressed{actions::HoldRequest::toggle}, {hold}},
      {"holdRequestOpensPausedOnEmpty", {}, actions::HoldPressed{actions::HoldRequest::hold}, {hold}},
      {"unholdLeavesEmpty", {}, actions::HoldPressed{actions::HoldRequest::unhold}, {}},
      {"toggleClosesPaused", {hold}, actions::HoldPressed{actions::HoldRequest::toggle}, {}},
      {"unholdClosesPaused", {hold}, actions::HoldPressed{actions::HoldRequest::unhold}, {}},
      {"holdKeepsPaused", {hold}, actions::HoldPressed{actions::HoldRequest::hold}, {hold}},
      {"holdOverAnotherMenuDoesNothing", {map}, actions::HoldPressed{actions::HoldRequest::toggle}, {map}},
      {"mapOpensOnEmpty", {}, actions::MapPressed{}, {map}},
      {"mapClosesMap", {map, hold}, actions::MapPressed{}, {hold}},
      {"mapGoesOverPaused", {hold}, actions::MapPressed{}, {map, hold}},
      {"mapOverOtherMenusDoesNothing", {entry("about")}, actions::MapPressed{}, {entry("about")}},
      {"errorReplacesTheStack", {map, hold}, actions::ErrorCaught{{{"outer", ""}, {"inner", "at x"}}},
       {entry("errorCaught", json::array({{{"message", "outer"}, {"stack", ""}}, {{"message", "inner"}, {"stack", "at x"}}}))}},
      {"errorDismissedEmpties", {entry("errorCaught", json::array())}, actions::ErrorDismissed{}, {}},
      {"deathOverDeathGoesUnder", {death1}, actions::DeathDialogShown{{{"n", 2}}}, {death1, death2}},
      {"deathOverOthersReplaces", {hold}, actions::DeathDialogShown{{{"n", 1}}}, {death1}},
      {"deathOverTwoDeathsReplaces", {death1, death2}, actions::DeathDialogShown{{{"n", 1}}}, {death1}},
      {"crownsWithMusic", {}, actions::CrownsMenuShown{true, false}, {entry("crowns", {{"playMusic", true}})}},
      {"allCrownsProclaimEmperor", {hold}, actions::CrownsMenuShown{false, true},
       {entry("proclaimEmperor"), entry("crowns", {{"playMusic", false}})}},
      {"gameStartedShowsCrowns", {unclosableMainMenu()}, actions::GameStartedMenusOpened{true},
       {entry("crowns", {{"playMusic", true}})}},
      {"gameStartedWithoutCrowns", {unclosableMainMenu()}, actions::GameStartedMenusOpened{false}, {}},
      {"gameEndedOffersReincarnation", {}, actions::GameEndedMenusOpened{true, false},
       {entry("score"), entry("offerReincarnation")}},
      {"gameEndedAfterScore", {}, actions::GameEndedMenusOpened{false, true}, {mainAfterGame}},
      {"gameEndedShowsScore", {}, actions::GameEndedMenusOpened{false, false}, {entry("score"), mainAfterGame}},
      {"scrollFromManualOpensItsPage", {}, actions::ScrollContentMenuShown{{"manual", "zozo", std::nullopt}},
       {entry("markdown/zozo")}},
      {"scrollWithOwnText", {}, actions::ScrollContentMenuShown{{"inline", std::nullopt, "hello\n\nthere"}},
       {entry("markdown/inline", {{"markdown", "hello\n\nthere"}})}},
      {"reincarnatedRestart", {hold}, actions::ReincarnationRestartMenuShown{}, {entry("reincarnatedRestart")}},
      {"clearAllDataLeavesUnclosableMain", {hold}, actions::ClearAllData{}, {unclosableMainMenu()}},
      {"savedGameLoadedPauses", {unclosableMainMenu()}, actions::SavedGameLoadedOnAppLoad{}, {hold}},
  };
}

// A fixture only to carry the StackCase parameter. It has no setup of its own.
class MenuStackAction : public ::testing::TestWithParam<StackCase> {};

// The reducer works on a copy of the case's stack. On failure the action type is printed to show
// which action misbehaved.
TEST_P(MenuStackAction, LeavesTheStatedStack) {
  MenuStack stack = GetParam().before;
  reduceGameMenus(stack, GetParam().action);
  EXPECT_EQ(stack, GetParam().after) << actionType(GetParam().action);
}

// Each case's name becomes its test name, so names must stay unique and consist only of characters
// gtest accepts.
INSTANTIATE_TEST_SUITE_P(Store, MenuStackAction, ::testing::ValuesIn(stackCases()),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// With two entries open, the focus action sets the item id and the scrollable flag on the top
// entry. The entry below must stay without focus.
TEST(MenuStackFocus, IsSetOnTheTopEntryOnly) {
  MenuStack stack{entry("about"), entry("hold")};
  reduceGameMenus(stack, actions::SetFocussedMenuItemId{"links", true});
  EXPECT_EQ(stack[0].focussedItemId, "links");
  EXPECT_TRUE(stack[0].scrollableSelection);
  EXPECT_FALSE(stack[1].focussedItemId.has_value());
}

}  // namespace
}  // namespace twinnel::app
