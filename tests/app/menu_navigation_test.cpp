/*
 * Tests for moving menu focus with keys over laid-out dialogs, the first focus, what selecting an
 * item yields and which item lies under a pointer. Each test builds a Dialog, either from short
 * words through navigationDialog or by hand. It lays the dialog out with layOutMenuForTest and
 * then queries the resulting DialogLayout through focusMoveAction, movedFocus, initialFocus,
 * itemAt and scrollCentring. Focus positions are indices into layout.items, or item ids for
 * focusMoveAction. A missing action means the key was not consumed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menus/menu_navigation.h"
#include "menu_test_support.h"
#include "world/error.h"

// Moving the focus with keys over laid-out dialogs, the first focus, and what selection does.

namespace twinnel::app::menus {
namespace {

// Items written as words: "-id" is disabled, ".id" hidden, "back" a title bar's Back.
Dialog navigationDialog(const std::vector<std::string>& words) {
  // All items go into one group, in the order of the words.
  Dialog dialog;
  ItemGroup group;
  for (const std::string& word : words) {
    if (word == "back") {
      // "back" adds no item to the group. The cases below still focus an item with id "back"
      // placed before the group's items, so the layout supplies it from the title bar.
      dialog.titleBar = TitleBar{};
      continue;
    }
    // Only the id loses the marker; the label keeps the whole word, so "-c" gives id "c" and label
    // "-c".
    MenuItem item{.id = word.substr(word[0] == '-' || word[0] == '.' ? 1 : 0), .label = word};
    item.disabled = word[0] == '-';
    item.hidden = word[0] == '.';
    group.items.push_back(std::move(item));
  }
  dialog.groups.push_back(std::move(group));
  return dialog;
}

struct NavigationCase {
  std::string name;
  std::vector<std::string> items;
  // No value means nothing is focussed yet.
  std::optional<std::string> focus;
  NavigationKey key;
  std::optional<std::string> expected;  // none: not consumed
};

class KeyNavigation : public ::testing::TestWithParam<NavigationCase> {};

// When a case expects an id, the move must land there and be marked as a scrollable selection.
// Otherwise the key must not be consumed.
TEST_P(KeyNavigation, MovesTheFocusOrLeavesTheTap) {
  const NavigationCase& c = GetParam();
  const Dialog dialog = navigationDialog(c.items);
  const DialogLayout layout = layOutMenuForTest(dialog);
  const auto action = focusMoveAction(layout, c.focus, c.key);
  if (!c.expected) {
    // The streamed id is only evaluated when the expectation fails, that is, when an action
    // exists.
    EXPECT_FALSE(action.has_value()) << "moved to " << action->focussedItemId;
    return;
  }
  ASSERT_TRUE(action.has_value());
  EXPECT_EQ(action->focussedItemId, *c.expected);
  EXPECT_TRUE(action->scrollableSelection);
}

// Each case's name becomes the test name. The cases are traced through focusMoveAction as follows.
// From "d" in {".a","-b","c","d"}, towards wraps past hidden a and disabled b to c. With a as the
// only focusable item, or with nothing focussed, no move is made. End on the last item and pageUp
// on the first are not consumed either. pageDown on a three-row list stops at the last row.
INSTANTIATE_TEST_SUITE_P(
    Menus, KeyNavigation,
    ::testing::Values(
        NavigationCase{"towardsSteps", {"a", "b", "c"}, "a", NavigationKey::towards, "b"},
        NavigationCase{"awaySteps", {"a", "b", "c"}, "c", NavigationKey::away, "b"},
        NavigationCase{"towardsWrapsToFirst", {"a", "b", "c"}, "c", NavigationKey::towards, "a"},
        NavigationCase{"awayWrapsToLast", {"a", "b", "c"}, "a", NavigationKey::away, "c"},
        NavigationCase{"skipsHiddenAndDisabled", {"a", ".b", "-c", "d"}, "a", NavigationKey::towards, "d"},
        NavigationCase{"wrapSkipsToFirstShown", {".a", "-b", "c", "d"}, "d", NavigationKey::towards, "c"},
        NavigationCase{"singleItemLeavesTheTap", {"a"}, "a", NavigationKey::towards, std::nullopt},
        NavigationCase{"onlyOneFocusable", {"a", "-b", ".c"}, "a", NavigationKey::away, std::nullopt},
        NavigationCase{"noFocusYetLeavesTheTap", {"a", "b"}, std::nullopt, NavigationKey::towards, std::nullopt},
        NavigationCase{"homeGoesToFirstShown", {".a", "-b", "c", "d", "e"}, "e", NavigationKey::home, "c"},
        NavigationCase{"endGoesToLastShown", {"a", "b", "c", ".d"}, "a", NavigationKey::end, "c"},
        NavigationCase{"endAtTheEndLeavesTheTap", {"a", "b"}, "b", NavigationKey::end, std::nullopt},
        NavigationCase{"pageUpAtTheTopLeavesTheTap", {"a", "b"}, "a", NavigationKey::pageUp, std::nullopt},
        NavigationCase{"pageDownOnShortListGoesToLast", {"a", "b", "c"}, "a", NavigationKey::pageDown, "c"},
        NavigationCase{"pageUpReachesTheStickyBack", {"back", "a", "b"}, "a", NavigationKey::pageUp, "back"},
        NavigationCase{"towardsFromBackEntersTheList", {"back", "a", "b"}, "back", NavigationKey::towards, "a"}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

// Forty single-height rows, 11 pixels apart, in a 192-pixel frame with no title bar.
std::vector<std::string> longList() {
  std::vector<std::string> items;
  for (int i = 0; i < 40; ++i) items.push_back("item" + std::to_string(i));
  return items;
}

TEST(MenuPageKeys, MoveByOneScrollAreaHeightToTheNearestTopEdge) {
  // Without a title bar the scroll area has the whole 192-pixel height, so row i sits 11·i pixels
  // below row 0.
  const DialogLayout layout = layOutMenuForTest(navigationDialog(longList()));
  ASSERT_EQ(layout.scrollArea.height, 192);
  // From item 0, 192 pixels down is between item 17 (187 down) and item 18 (198 down).
  EXPECT_EQ(layout.items[*movedFocus(layout, 0, NavigationKey::pageDown)].id, "item17");
  // From item 17 at 187, a page up aims at -5, and item 0 is nearest. From item 30 at 330, a page
  // down aims at 522, past item 39 at 429, so the move stops at the last item.
  EXPECT_EQ(layout.items[*movedFocus(layout, 17, NavigationKey::pageUp)].id, "item0");
  EXPECT_EQ(layout.items[*movedFocus(layout, 30, NavigationKey::pageDown)].id, "item39");
}

TEST(MenuPageKeys, SkipHiddenAndDisabledItems) {
  std::vector<std::string> items = longList();
  // The "-" marker disables the row that would otherwise be nearest the 192-pixel target.
  items[17] = "-item17";
  const DialogLayout layout = layOutMenuForTest(navigationDialog(items));
  // Item 18, 6 pixels past the page, is nearer than item 16, 16 pixels short of it.
  EXPECT_EQ(layout.items[*movedFocus(layout, 0, NavigationKey::pageDown)].id, "item18");
}

TEST(MenuPageKeys, CountOnlyTheAreaUnderTheStickyHeader) {
  std::vector<std::string> items = longList();
  // Inserting "back" first gives the dialog a title bar, which becomes a sticky header above the
  // scroll area.
  items.insert(items.begin(), "back");
  const DialogLayout layout = layOutMenuForTest(navigationDialog(items));
  ASSERT_GT(layout.header.height, 0);
  EXPECT_EQ(layout.scrollArea.height, 192 - layout.header.height);
  // The Back item shifts indices, so the start is looked up by id.
  const std::size_t from = *itemIndexOf(layout, "item0");
  const std::size_t moved = *movedFocus(layout, from, NavigationKey::pageDown);
  const int travelled = layout.items[moved].rect.y - layout.items[from].rect.y;
  // Landing on the nearest row leaves the travel at most about half an 11-pixel spacing off the
  // area height, within the 6 allowed.
  EXPECT_LE(std::abs(travelled - layout.scrollArea.height), 6);
}

TEST(MenuInitialFocus, IsTheFirstItemOrTheOneAfterBack) {
  // initialFocus returns an index into layout.items. With a title bar, index 0 is Back, so 1 is
  // the first list item.
  EXPECT_EQ(initialFocus(layOutMenuForTest(navigationDialog({"a", "b"}))), 0u);
  EXPECT_EQ(initialFocus(layOutMenuForTest(navigationDialog({"back", "a", "b"}))), 1u);
  // A notice's only item is its hidden Back, so a select tap closes it.
  Dialog notice;
  notice.groups.push_back({{hiddenBackItem()}});
  EXPECT_EQ(initialFocus(layOutMenuForTest(notice)), 0u);
}

// A dialog with only a heading has no items, so initialFocus must throw Error with this exact
// message rather than return.
TEST(MenuInitialFocus, FailsForADialogWithoutItems) {
  Dialog empty;
  empty.heading.push_back(plainLine("nothing to choose"));
  const DialogLayout layout = layOutMenuForTest(empty);
  try {
    (void)initialFocus(layout);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "component mounted with no menu items on the page");
  }
}

// selectionOf returns a variant: the item's target while enabled, std::monostate once disabled.
TEST(MenuSelection, GivesTheItemsTargetUnlessDisabled) {
  MenuItem item{.id = "about", .label = "About", .target = OpenMenu{"about"}};
  ASSERT_TRUE(std::holds_alternative<OpenMenu>(selectionOf(item)));
  EXPECT_EQ(std::get<OpenMenu>(selectionOf(item)).menuId, "about");
  item.disabled = true;
  EXPECT_TRUE(std::holds_alternative<std::monostate>(selectionOf(item)));
}

TEST(MenuPointer, FindsTheItemUnderAPointMovedWithTheScroll) {
  const DialogLayout layout = layOutMenuForTest(navigationDialog(longList()));
  const LaidOutItem& item20 = layout.items[20];
  const int x = item20.rect.x + 2;
  // Item 20 starts at 220, below the 192-pixel area, so at scroll 0 its unscrolled y hits nothing.
  ASSERT_GT(item20.rect.y, layout.scrollArea.bottom());
  EXPECT_FALSE(itemAt(layout, x, item20.rect.y, 0).has_value());
  // itemAt maps a screen point back to layout coordinates by adding the scroll, so the point moved
  // up by the centring scroll finds item 20 again.
  const int scroll = scrollCentring(layout, 20, 0);
  EXPECT_EQ(itemAt(layout, x, item20.rect.y - scroll, scroll), 20u);
  EXPECT_LE(scroll, layout.maxScroll());
}

}  // namespace
}  // namespace twinnel::app::menus
