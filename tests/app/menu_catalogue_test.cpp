/*
 * Asks dialogForMenu (or dialogFor, for a whole open-menu stack) for each catalogued menu id and
 * checks the Dialog value it returns. The checks cover the frame kind, the heading lines and their
 * colour roles, the visible labels, and each item's target. A target is an OpenMenu, a
 * DispatchActions list, a HostRequest or an empty monostate. A MenuContext carries host facts such
 * as device, key labels and manual pages, and changing it between calls shows how one id yields
 * different dialogs. Some tests also lay the dialog out to see which item takes initial focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_test_support.h"
#include "world/error.h"

// The dialogs of the catalogue: what each shows and where its items lead.

namespace twinnel::app::menus {
namespace {

TEST(MenuCatalogue, WhichGameOffersTheCampaignsWithTheirHints) {
  const Dialog dialog = dialogForMenu("whichGame");
  EXPECT_EQ(dialog.frame.kind, FrameKind::fullScreen);
  ASSERT_TRUE(dialog.titleBar.has_value());
  EXPECT_EQ(dialog.titleBar->path, std::vector<std::string>{"Select which game"});
  // visibleItemLabels leaves out hidden items, so this is what a player sees, with Back first.
  EXPECT_EQ(visibleItemLabels(dialog),
            (std::vector<std::string>{"Back", "Dizerera Derorovudi", "38 Divid Uziro", "Community contributed"}));
  EXPECT_EQ(findItem(dialog, "originalGame")->hint, "The *full campaign*: **276** rooms across eight planets");
  EXPECT_EQ(findItem(dialog, "sequelGame")->hint,
            "*Sequel* - The empire is back! All-new levels. **Work in progress!**");
  EXPECT_EQ(findItem(dialog, "community")->hint, "Check out what people have made in the editor");
  // The item's actions run in order, and the first must be GameStarted carrying the same original
  // locator the error report prints.
  const auto& start = std::get<DispatchActions>(findItem(dialog, "originalGame")->target).actions;
  EXPECT_EQ(std::get<actions::GameStarted>(start.at(0)).campaignLocator, world::originalCampaignLocator());
  EXPECT_EQ(std::get<actions::GameStarted>(
                std::get<DispatchActions>(findItem(dialog, "sequelGame")->target).actions.at(0))
                .campaignLocator.campaignName,
            "sequel_26");
  EXPECT_EQ(std::get<OpenMenu>(findItem(dialog, "community")->target).menuId, "communityGames");
  // The sequel item already has its start target and is only disabled, so both the target and the
  // flag are checked.
  EXPECT_TRUE(findItem(dialog, "sequelGame")->disabled) << "until the game can fetch it";
}

TEST(MenuCatalogue, AboutLeadsToTheManual) {
  const Dialog dialog = dialogForMenu("about");
  EXPECT_EQ(dialog.look, DialogLook::about);
  const MenuItem* manual = findItem(dialog, "manual");
  ASSERT_NE(manual, nullptr);
  EXPECT_EQ(manual->label, "Read the manual");
  EXPECT_EQ(manual->hint, "The game manual, readable in the game");
  EXPECT_EQ(std::get<OpenMenu>(manual->target).menuId, "readTheManual");
}

TEST(MenuCatalogue, PausedTellsDesktopPlayersTheirKeys) {
  MenuContext context;
  // Each label list is joined after the fixed words with spaces, giving "To continue press: P
  // 🕹Start" and "For Map press: M Tab" below.
  context.host.holdKeyLabels = {"P", "🕹Start"};
  context.host.mapKeyLabels = {"M", "Tab"};
  const Dialog dialog = dialogForMenu("hold", context);
  EXPECT_EQ(dialog.frame.kind, FrameKind::small);
  ASSERT_EQ(dialog.heading.size(), 3u);
  EXPECT_EQ(lineText(dialog.heading[0]), "PAUSED");
  EXPECT_TRUE(dialog.heading[0].doubleHeight);
  EXPECT_EQ(dialog.heading[0].spans[0].colour, ColourRole::noticeTitle);
  EXPECT_EQ(lineText(dialog.heading[1]), "To continue press: P 🕹Start");
  EXPECT_EQ(lineText(dialog.heading[2]), "For Map press: M Tab");
  // Each key line is split into spans of different colour roles: span 1 takes noticeWord and the
  // last span takes noticeKeys.
  EXPECT_EQ(dialog.heading[1].spans[1].colour, ColourRole::noticeWord);
  EXPECT_EQ(dialog.heading[2].spans.back().colour, ColourRole::noticeKeys);
  for (const TextLine& line : dialog.heading) EXPECT_TRUE(line.onStrip);
  // Selecting the notice pops it.
  EXPECT_EQ(initialFocus(layOutMenuForTest(dialog)), 0u);
  EXPECT_EQ(layOutMenuForTest(dialog).items.front().id, "back");
}

TEST(MenuCatalogue, PausedAsksTouchPlayersToTap) {
  MenuContext context;
  // On a tablet the two key lines give way to one tap line, so the heading has two lines, not
  // three.
  context.host.device = DeviceKind::tablet;
  const Dialog dialog = dialogForMenu("hold", context);
  ASSERT_EQ(dialog.heading.size(), 2u);
  EXPECT_EQ(lineText(dialog.heading[1]), "Tap screen to continue");
  EXPECT_EQ(dialog.heading[1].spans[0].colour, ColourRole::noticeKeys);
}

TEST(MenuCatalogue, ErrorDialogOffersItsWaysOutAndTheReport) {
  MenuContext context;
  context.host.userAgent = "twinnel test";
  // Errors arrive as a JSON array of message and stack objects, outermost first, which is the
  // order caughtErrors produces.
  const nlohmann::json errors = nlohmann::json::array(
      {{{"message", "Error caught in main loop tick"}, {"stack", ""}}, {{"message", "the root"}, {"stack", ""}}});
  const Dialog dialog = dialogForMenu("errorCaught", context, errors);
  EXPECT_TRUE(dialog.frame.tall);
  EXPECT_TRUE(dialog.frame.wide);
  // The palette is looked up apart from the dialog, from its look and a theme; the colourised
  // theme is the one checked.
  EXPECT_EQ(dialogPalette(dialog.look, MenuTheme::colourised).border, BorderKind::loadingStripes);
  EXPECT_EQ(lineText(dialog.heading.front()), "Uh-oh! The game crashed!");
  EXPECT_EQ(visibleItemLabels(dialog), (std::vector<std::string>{"Ignore, hope it goes away",
                                                                  "Clear all data, reboot game",
                                                                  "Copy error to clipboard"}));
  std::vector<std::string> footer;
  for (const TextLine& line : dialog.footer) footer.push_back(lineText(line));
  EXPECT_TRUE(dialog.footer.front().rule);
  // footer[0] is the rule line, so the first text line is at index 1 and the report's first line
  // follows it; desktop-host is the default host name, since only userAgent was set.
  EXPECT_EQ(footer[1], "Error message for nerds:");
  EXPECT_EQ(footer[2], "running as: desktop-host");
  // The innermost cause comes first.
  const auto root = std::ranges::find(footer, "the root");
  const auto outer = std::ranges::find(footer, "Error caught in main loop tick");
  ASSERT_NE(root, footer.end());
  // Iterators into one vector compare by position, so the root before the outer message shows the
  // report reversed the array.
  EXPECT_LT(root, outer);
}

TEST(MenuCatalogue, ErrorDialogItemsDispatchTheirActions) {
  MenuContext context;
  // Set so that the reincarnate item is shown and its action can be checked along with the others.
  context.reincarnationPointExists = true;
  const Dialog dialog = dialogForMenu("errorCaught", context, nlohmann::json::array());
  // Takes the first action of an item whose target must be a DispatchActions; std::get throws
  // bad_variant_access for any other kind, and at(0) throws on an empty list.
  auto firstAction = [&](std::string_view id) {
    return std::get<DispatchActions>(findItem(dialog, id)->target).actions.at(0);
  };
  EXPECT_FALSE(findItem(dialog, "reincarnate")->hidden);
  EXPECT_TRUE(std::holds_alternative<actions::ErrorDismissed>(firstAction("tryContinue")));
  EXPECT_TRUE(std::holds_alternative<actions::ReincarnationAccepted>(firstAction("reincarnate")));
  EXPECT_TRUE(std::holds_alternative<actions::ClearAllData>(firstAction("clearAllData")));
  EXPECT_EQ(std::get<HostRequest>(findItem(dialog, "copyClipboard")->target), HostRequest::copyErrorReport);
  // Rebuilding after the host fact changes shows that the copy item's label and colour follow
  // errorReportCopied alone.
  context.host.errorReportCopied = true;
  const Dialog copied = dialogForMenu("errorCaught", context, nlohmann::json::array());
  EXPECT_EQ(findItem(copied, "copyClipboard")->label, "Error report copied");
  EXPECT_EQ(findItem(copied, "copyClipboard")->labelColour, ColourRole::confirmation);
}

TEST(MenuCatalogue, EditorNoticeHasOneItemLeadingNowhere) {
  const Dialog dialog = dialogForMenu("sureWantEditor");
  EXPECT_EQ(visibleItemLabels(dialog), std::vector<std::string>{"Take me to the editor"});
  // A monostate target gives the item nothing to open or dispatch.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(findItem(dialog, "yes")->target));
}

TEST(MenuCatalogue, ManualIndexListsPagesByTitle) {
  MenuContext context;
  // The pages are given unsorted; the index orders them by title, not by page name, giving Crowns,
  // Springs, The bag.
  context.host.manualPages = {{"springs", "Springs"}, {"bag", "The bag"}, {"crowns", "Crowns"}};
  const Dialog dialog = dialogForMenu("readTheManual", context);
  EXPECT_TRUE(dialog.frame.tall);
  ASSERT_TRUE(dialog.titleBar.has_value());
  EXPECT_TRUE(dialog.titleBar->path.empty());
  EXPECT_EQ(lineText(dialog.heading.front()), "Read the manual");
  EXPECT_EQ(visibleItemLabels(dialog), (std::vector<std::string>{"Back", "Crowns", "Springs", "The bag"}));
  // Each page item opens the menu id "markdown/" followed by the page's name, here "markdown/bag".
  EXPECT_EQ(std::get<OpenMenu>(findItem(dialog, "bag")->target).menuId, "markdown/bag");
  EXPECT_TRUE(findItem(dialog, "bag")->doubleHeightWhenFocussed);
  // The same index built for a phone no longer grows the focused row.
  context.host.device = DeviceKind::phone;
  EXPECT_FALSE(findItem(dialogForMenu("readTheManual", context), "bag")->doubleHeightWhenFocussed);
}

TEST(MenuCatalogue, ManualPageFramesFollowWhatLiesBelow) {
  // The three entries differ only in their menu id, so what changes below comes from the stack
  // order alone.
  const MenuEntry page{"markdown/springs", false, nlohmann::json::object(), std::nullopt};
  const MenuEntry index{"readTheManual", false, nlohmann::json::object(), std::nullopt};
  const MenuEntry main{"mainMenu", false, nlohmann::json::object(), std::nullopt};

  // dialogFor takes the stack with the top first; the page's frame and title bar depend on the
  // entry beneath it.
  const Dialog fromIndex = dialogFor({page, index}, {});
  EXPECT_EQ(fromIndex.pageName, "springs");
  EXPECT_TRUE(fromIndex.frame.tall);
  ASSERT_TRUE(fromIndex.titleBar.has_value());
  EXPECT_EQ(fromIndex.titleBar->path, std::vector<std::string>{"Manual"});

  const Dialog overMain = dialogFor({page, main}, {});
  ASSERT_TRUE(overMain.titleBar.has_value());
  EXPECT_TRUE(overMain.titleBar->path.empty());

  // A scroll read in play: the page alone, no title bar, closed by a select tap.
  const Dialog alone = dialogFor({page}, {});
  EXPECT_FALSE(alone.titleBar.has_value());
  EXPECT_FALSE(alone.frame.tall);
  // With only this menu open, the palette drops the border, so the page stands alone over the
  // game.
  EXPECT_EQ(dialogPalette(alone.look, MenuTheme::colourised, alone.onlyMenu).border, BorderKind::none);
  EXPECT_EQ(initialFocus(layOutMenuForTest(alone)), 0u);

  // The inline id takes its text from the "markdown" parameter instead of a page name, so pageName
  // stays empty.
  const Dialog text = dialogForMenu("markdown/inline", {}, {{"markdown", "Hello *there*"}});
  EXPECT_EQ(text.pageMarkdown, "Hello *there*");
  EXPECT_FALSE(text.pageName.has_value());
}

TEST(MenuCatalogue, UnknownAndNotYetDrawnIdsShowTheUnknownDialog) {
  // Each id here, including one that matches nothing, yields the same one-line small dialog naming
  // that id.
  for (const std::string id : {"modernisationOptions", "controlOptions", "inputPreset", "displayOptions",
                               "emulatedResolution", "sound", "crowns", "proclaimEmperor", "score",
                               "offerReincarnation", "reincarnatedRestart", "quitGameConfirm", "death", "map",
                               "communityGames", "noSuchMenu"}) {
    const Dialog dialog = dialogForMenu(id);
    ASSERT_EQ(dialog.heading.size(), 1u) << id;
    EXPECT_EQ(lineText(dialog.heading[0]), "unknown dialog: \xE2\x80\x98" + id + "\xE2\x80\x99");
    EXPECT_EQ(dialog.frame.kind, FrameKind::small);
    EXPECT_EQ(initialFocus(layOutMenuForTest(dialog)), 0u) << id;
  }
}

// An empty stack has no top menu, so dialogFor throws Error rather than build a dialog.
TEST(MenuCatalogue, NeedsAnOpenMenu) { EXPECT_THROW((void)dialogFor({}, {}), Error); }

}  // namespace
}  // namespace twinnel::app::menus
