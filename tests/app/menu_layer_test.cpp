/*
 * Drives a MenuLayer the way a player would, through a MenuDriver that owns a Store, an input
 * tracker and fake devices. Each frame advances a clock by 16, snapshots the devices into the
 * tracker, then passes the tracker and pointer to MenuLayer::frame. That call dispatches to the
 * store and returns the host requests. Tests press keys, move and click the pointer, then read the
 * store's open-menu stack, the focused item and the current layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/menus/menu_layer.h"
#include "app/store/store.h"
#include "input/presets.h"
#include "menu_test_support.h"

// The menus driven as a player drives them: keys through the input tracker, the pointer in
// emulated pixels, the store holding the stack.

namespace twinnel::app::menus {
namespace {

// Members are built in declaration order: menus holds store, sounds and log, and settings takes
// &assignment, so each of these must stay declared before its user.
struct MenuDriver {
  Store store{initialStoreState(false)};
  std::ostringstream log;
  SilentMenu sounds;
  MenuLayer menus{store, render::testGameFont(), testMenuSpriteSizes(), sounds, log};
  input::InputStateTracker tracker;
  input::InputDevices devices;
  input::InputAssignment assignment = input::defaultInputAssignment();
  input::InputSettings settings{&assignment, input::kDefaultInputDirectionMode, input::kDefaultDirectionsRelativeTo};
  double now = 0;
  MenuRequests lastRequests;

  MenuDriver() {
    HostFacts facts;
    facts.canExit = true;
    // Only "springs" exists; its 40 extra lines make it long enough to scroll, while any other
    // name gives nullopt to show the missing-page case.
    facts.readManualPage = [](std::string_view name) -> std::optional<std::string> {
      if (name != "springs") return std::nullopt;
      std::string page = "## Springs\n\nBounce high.\n";
      for (int line = 0; line < 40; ++line) page += "\nLine " + std::to_string(line) + " of a long page.\n";
      return page;
    };
    menus.setHostFacts(facts);
  }

  // The snapshot comes before the menu frame, so the menu sees this frame's presses and releases;
  // the 16 step keeps the clock moving for anything timed.
  void frame() {
    now += 16;
    tracker.snapshot(devices, settings, now);
    lastRequests = menus.frame(tracker, devices.pointer, now);
  }
  // Pressed for one frame, let go the next.
  void tap(std::string_view key) {
    devices.keys.press(input::keyNamed(key));
    frame();
    devices.keys.release(input::keyNamed(key));
    frame();
  }
  void pointAt(double x, double y) {
    devices.pointer.at = world::Xy{x, y};
    frame();
  }
  // Down for one frame and up the next, as tap does with keys, so each call is one press and one
  // release.
  void click() {
    devices.pointer.down = true;
    frame();
    devices.pointer.down = false;
    frame();
  }

  // The store keeps the top of the open-menu stack at the front.
  const MenuEntry& top() const { return store.state().openMenus.front(); }
  std::string focus() const { return top().focussedItemId.value_or(""); }
  // Both the layout and the found index are dereferenced unchecked, so the id must be in the
  // current layout.
  const LaidOutItem& item(std::string_view id) const {
    return menus.layout()->items[*itemIndexOf(*menus.layout(), id)];
  }
};

TEST(MenuLayer, KeysAloneStartTheBuiltInCampaign) {
  MenuDriver driver;
  driver.frame();
  EXPECT_EQ(driver.top().menuId, "mainMenu");
  EXPECT_EQ(driver.focus(), "playGame") << "the first item is focused as the menu opens";

  driver.tap("Enter");
  EXPECT_EQ(driver.top().menuId, "whichGame");
  // whichGame opens with Back as its first item, so the focus lands on the second.
  EXPECT_EQ(driver.focus(), "originalGame") << "a dialog opening with Back focuses the item after it";

  driver.tap("Enter");
  EXPECT_TRUE(driver.store.state().gameInPlay.gameRunning);
  EXPECT_EQ(driver.top().menuId, "crowns") << "a new game opens on the crowns screen";
}

TEST(MenuLayer, ThePointerAloneStartsTheBuiltInCampaign) {
  MenuDriver driver;
  driver.frame();
  const Rect play = driver.item("playGame").rect;
  driver.pointAt(play.x + 2, play.y + 2);
  driver.click();
  ASSERT_EQ(driver.top().menuId, "whichGame");

  const Rect original = driver.item("originalGame").rect;
  driver.pointAt(original.x + 2, original.y + 2);
  EXPECT_EQ(driver.focus(), "originalGame");
  EXPECT_FALSE(driver.top().scrollableSelection) << "the pointer never scrolls the focus into view";
  driver.click();
  EXPECT_TRUE(driver.store.state().gameInPlay.gameRunning);
}

TEST(MenuLayer, ArrowKeysMoveTheFocusAndWrap) {
  MenuDriver driver;
  driver.frame();
  driver.tap("ArrowUp");
  EXPECT_EQ(driver.focus(), "exit") << "up from the first item wraps to the last shown";
  EXPECT_TRUE(driver.top().scrollableSelection);
  driver.tap("ArrowDown");
  EXPECT_EQ(driver.focus(), "playGame");
}

TEST(MenuLayer, ExitNeedsTwoSelections) {
  MenuDriver driver;
  driver.frame();
  driver.tap("ArrowUp");
  driver.tap("Enter");
  EXPECT_FALSE(driver.lastRequests.exitProgram);
  EXPECT_FALSE(driver.menus.layout()->items.empty());
  EXPECT_EQ(driver.item("exit").item->label, "Again to exit");

  // The second press is never released and already asks for exit, because the first tap armed it
  // and relabelled the item.
  driver.devices.keys.press(input::keyNamed("Enter"));
  driver.frame();
  EXPECT_TRUE(driver.lastRequests.exitProgram);
}

TEST(MenuLayer, ClickingTheBorderGoesBackButNotFromTheMainMenu) {
  MenuDriver driver;
  driver.frame();
  // A click at the screen's top-left corner must leave the main menu open.
  driver.pointAt(1, 1);
  driver.click();
  EXPECT_EQ(driver.top().menuId, "mainMenu");

  // A screen larger than the default leaves room around the About frame, so one pixel left of it
  // is on the border.
  driver.menus.setScreen({384, 216, false});
  driver.store.dispatch(actions::GoToSubmenu{"about"});
  driver.frame();
  const Rect frame = driver.menus.layout()->frame;
  ASSERT_GT(frame.x, 0) << "About leaves a border to click";
  driver.pointAt(frame.x - 1, frame.y + 1);
  driver.click();
  EXPECT_EQ(driver.top().menuId, "mainMenu");
}

TEST(MenuLayer, APauseGoesWhereverItIsClicked) {
  MenuDriver driver;
  driver.store.dispatch(actions::CloseAllMenus{});
  // With every menu closed, a hold toggle opens the pause notice on its own.
  driver.store.dispatch(actions::HoldPressed{actions::HoldRequest::toggle});
  driver.frame();
  const Rect frame = driver.menus.layout()->frame;
  driver.pointAt(frame.x + frame.width / 2.0, frame.y + frame.height / 2.0);
  driver.click();
  EXPECT_TRUE(driver.store.state().openMenus.empty());
}

TEST(MenuLayer, AJumpThatClosesTheMenuNeverReachesTheGame) {
  MenuDriver driver;
  driver.store.dispatch(actions::GameStarted{world::originalCampaignLocator(), true});
  driver.store.dispatch(actions::MenuOpenOrExitPressed{true});
  driver.frame();
  ASSERT_EQ(driver.focus(), "playGame");

  // The space key selects the focused "Back to the game" item, which closes every menu; the same
  // key, still held, must not reach the game as a jump.
  driver.devices.keys.press(input::keyNamed(" "));
  driver.frame();
  EXPECT_TRUE(driver.store.state().openMenus.empty()) << "Back to the game";
  // Five more frames of holding show that the press stays swallowed until the key is let go.
  for (int held = 0; held < 5; ++held) {
    EXPECT_FALSE(driver.tracker.held(input::Action::jump)) << "frame " << held << " of holding on";
    driver.frame();
  }
  driver.devices.keys.release(input::keyNamed(" "));
  driver.frame();
  // After a release, a new press counts as a jump tap again.
  driver.devices.keys.press(input::keyNamed(" "));
  driver.frame();
  EXPECT_TRUE(driver.tracker.tapped(input::Action::jump)) << "a fresh press plays again";
}

bool shows(const DialogLayout& layout, std::string_view words) {
  // Matches a substring of any text run, because a long line may be laid out as several runs.
  return std::ranges::any_of(layout.texts, [&](const LaidOutText& text) { return text.text.find(words) != std::string::npos; });
}

TEST(MenuLayer, APageReadFromAScrollShowsItsTextScrollsAndGoesWhenClicked) {
  MenuDriver driver;
  driver.store.dispatch(actions::CloseAllMenus{});
  driver.store.dispatch(actions::GoToSubmenu{"markdown/springs"});
  driver.frame();
  ASSERT_NE(driver.menus.layout(), nullptr);
  EXPECT_TRUE(shows(*driver.menus.layout(), "Bounce high."));
  // More than 32 pixels of scroll are needed for the step below to be measured.
  ASSERT_GT(driver.menus.layout()->maxScroll(), 32);

  driver.tap("ArrowDown");
  // The extra frames let the scroll reach its target before it is read.
  for (int frame = 0; frame < 30; ++frame) driver.frame();
  EXPECT_EQ(driver.menus.scroll(), 32) << "four lines down";
  driver.tap("End");
  for (int frame = 0; frame < 60; ++frame) driver.frame();
  EXPECT_EQ(driver.menus.scroll(), driver.menus.layout()->maxScroll());

  const Rect page = driver.menus.layout()->scrollArea;
  // The page is the only menu, so a click inside its scroll area closes it.
  driver.pointAt(page.x + 10, page.y + 10);
  driver.click();
  EXPECT_TRUE(driver.store.state().openMenus.empty());
}

TEST(MenuLayer, APageTheManualLacksSaysSo) {
  MenuDriver driver;
  driver.store.dispatch(actions::GoToSubmenu{"markdown/nowhere"});
  driver.frame();
  // A missing page still opens, and its text names the page asked for.
  EXPECT_TRUE(shows(*driver.menus.layout(), "nowhere"));
}

}  // namespace
}  // namespace twinnel::app::menus
