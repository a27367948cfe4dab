/*
 * Builds the main menu with dialogForMenu under varied MenuContext values and checks its items,
 * labels, groups and targets. mainMenuContext sets the five switches the menu depends on: game
 * running, reincarnation point, handheld resolution, device and whether the host can exit. A
 * parameterised table covers labelled combinations of these. Separate tests check targets, the
 * two-step exit, grouping, and the heading and footer. The last test checks that menuContextFrom
 * derives a context from store state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_test_support.h"

// The main menu in each situation it is opened in: which items show, what they read and where
// they lead.

namespace twinnel::app::menus {
namespace {

struct MainMenuCase {
  std::string name;
  MenuContext context;
  std::vector<std::string> labels;  // of the items shown, in order
};

// The arguments map one to one, in order, onto the context fields set below.
MenuContext mainMenuContext(bool running, bool reincarnation, bool handheld, DeviceKind device, bool canExit) {
  MenuContext context;
  context.gameRunning = running;
  context.reincarnationPointExists = reincarnation;
  context.handheldResolution = handheld;
  context.host.device = device;
  context.host.canExit = canExit;
  return context;
}

class MainMenuItems : public ::testing::TestWithParam<MainMenuCase> {};

TEST_P(MainMenuItems, ShowTheLabelsOfTheSituation) {
  EXPECT_EQ(visibleItemLabels(dialogForMenu("mainMenu", GetParam().context)), GetParam().labels);
}

// In these cases Exit shows only where canExit is set. A running game swaps Play for Back to the
// game and adds Map, Progress and End game. A reincarnation point renames End game. The handheld
// case shortens Check Progress and About & Links.
INSTANTIATE_TEST_SUITE_P(
    Menus, MainMenuItems,
    ::testing::Values(
        MainMenuCase{"noGameOnDesktop",
                     mainMenuContext(false, false, false, DeviceKind::desktop, true),
                     {"Play the game", "Options", "About & Links", "Level Editor", "Exit"}},
        MainMenuCase{"noGameOnTouchOutsideTheHost",
                     mainMenuContext(false, false, false, DeviceKind::phone, false),
                     {"Play the game", "Options", "About & Links"}},
        MainMenuCase{"gameRunning",
                     mainMenuContext(true, false, false, DeviceKind::desktop, true),
                     {"Back to the game", "View Map", "Check Progress", "Options", "About & Links", "End game",
                      "Exit"}},
        MainMenuCase{"gameRunningWithReincarnationPoint",
                     mainMenuContext(true, true, false, DeviceKind::desktop, false),
                     {"Back to the game", "View Map", "Check Progress", "Options", "About & Links",
                      "End game / reincarnate"}},
        MainMenuCase{"gameRunningHandheld",
                     mainMenuContext(true, false, true, DeviceKind::desktop, false),
                     {"Back to the game", "View Map", "Progress", "Options", "About", "End game"}}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

TEST(MainMenu, PlayLeadsToTheCampaignsOrBackToTheGame) {
  const Dialog idle = dialogForMenu("mainMenu");
  EXPECT_EQ(std::get<OpenMenu>(findItem(idle, "playGame")->target).menuId, "whichGame");
  const Dialog running = dialogForMenu("mainMenu", mainMenuContext(true, false, false, DeviceKind::desktop, false));
  // While a game runs, Play carries exactly one action, closing every menu.
  const auto& close = std::get<DispatchActions>(findItem(running, "playGame")->target).actions;
  ASSERT_EQ(close.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<actions::CloseAllMenus>(close[0]));
}

TEST(MainMenu, ProgressPushesTheCrownsThenTheScoreOverThem) {
  const Dialog running = dialogForMenu("mainMenu", mainMenuContext(true, false, false, DeviceKind::desktop, false));
  // The pushes run in order, so score ends above crowns on the stack.
  const auto& pushes = std::get<DispatchActions>(findItem(running, "viewCrowns")->target).actions;
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(std::get<actions::GoToSubmenu>(pushes[0]).menuId, "crowns");
  EXPECT_EQ(std::get<actions::GoToSubmenu>(pushes[1]).menuId, "score");
}

TEST(MainMenu, ExitTakesTwoSelections) {
  MenuContext context = mainMenuContext(false, false, false, DeviceKind::desktop, true);
  const Dialog first = dialogForMenu("mainMenu", context);
  const MenuItem* exit = findItem(first, "exit");
  EXPECT_EQ(exit->label, "Exit");
  EXPECT_EQ(exit->leader, "X");
  // The first selection only asks the host to arm; once exitArmed is set, rebuilding swaps the
  // label, leader and target to a real exit.
  EXPECT_EQ(std::get<HostRequest>(exit->target), HostRequest::armExit);
  context.host.exitArmed = true;
  const Dialog again = dialogForMenu("mainMenu", context);
  const MenuItem* armed = findItem(again, "exit");
  EXPECT_EQ(armed->label, "Again to exit");
  EXPECT_EQ(armed->leader, "!");
  EXPECT_EQ(std::get<HostRequest>(armed->target), HostRequest::exitProgram);
}

TEST(MainMenu, EndGameStandsOutInTheWarningColour) {
  const Dialog running = dialogForMenu("mainMenu", mainMenuContext(true, false, false, DeviceKind::desktop, false));
  EXPECT_EQ(findItem(running, "quitGame")->labelColour, ColourRole::warning);
  EXPECT_EQ(std::get<OpenMenu>(findItem(running, "quitGame")->target).menuId, "quitGameConfirm");
}

TEST(MainMenu, GroupsPlayThenMapToAboutThenTheRest) {
  const Dialog menu = dialogForMenu("mainMenu", mainMenuContext(true, false, false, DeviceKind::desktop, true));
  ASSERT_EQ(menu.groups.size(), 3u);
  EXPECT_EQ(menu.groups[0].items.front().id, "playGame");
  EXPECT_EQ(menu.groups[1].items.front().id, "map");
  EXPECT_EQ(menu.groups[1].items.back().id, "about");
  EXPECT_EQ(menu.groups[2].items.back().id, "exit");
  // Outside handheld resolution the groups are spaced apart and the middle group keeps one column.
  EXPECT_TRUE(menu.groupGaps);
  EXPECT_FALSE(menu.groups[1].twoColumns);
}

TEST(MainMenu, HandheldDropsGapsAndSplitsTheMiddleGroupDuringAGame) {
  const Dialog running = dialogForMenu("mainMenu", mainMenuContext(true, false, true, DeviceKind::desktop, false));
  EXPECT_FALSE(running.groupGaps);
  EXPECT_TRUE(running.groups[1].twoColumns);
  EXPECT_EQ(running.frame.kind, FrameKind::fullScreen);
  const Dialog idle = dialogForMenu("mainMenu", mainMenuContext(false, false, true, DeviceKind::desktop, false));
  // Without a running game, the handheld menu still keeps the middle group in one column.
  EXPECT_FALSE(idle.groups[1].twoColumns);
}

TEST(MainMenu, SubtitleAndCreditsShowOnlyWithoutAGame) {
  const Dialog idle = dialogForMenu("mainMenu", mainMenuContext(false, false, false, DeviceKind::desktop, false));
  const Dialog running = dialogForMenu("mainMenu", mainMenuContext(true, false, false, DeviceKind::desktop, false));
  const Dialog handheld = dialogForMenu("mainMenu", mainMenuContext(false, false, true, DeviceKind::desktop, false));
  EXPECT_EQ(lineText(idle.heading.front()), "TWINNEL");
  EXPECT_TRUE(idle.heading.front().doubleHeight);
  // Without a game the heading has two lines, the title and one more; during a game it has one,
  // and the footer is empty.
  EXPECT_EQ(idle.heading.size(), 2u);
  EXPECT_EQ(running.heading.size(), 1u);
  EXPECT_FALSE(idle.footer.empty());
  EXPECT_TRUE(running.footer.empty());
  EXPECT_TRUE(handheld.footer.empty());
}

TEST(MainMenu, ContextFollowsTheStore) {
  StoreState state = initialStoreState(false);
  state.gameInPlay.gameRunning = true;
  // The handheld flag comes from a run override of the emulated resolution setting, keyed by its
  // dotted path.
  state.userSettings.runOverrides["displaySettings.emulatedResolution"] = "handheld";
  const MenuContext context = menuContextFrom(state, {});
  EXPECT_TRUE(context.gameRunning);
  EXPECT_TRUE(context.handheldResolution);
  // The initial state holds no reincarnation point.
  EXPECT_FALSE(context.reincarnationPointExists);
}

}  // namespace
}  // namespace twinnel::app::menus
