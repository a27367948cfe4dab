/*
 * Lays out Dialog values with layOutMenuForTest and checks the geometry in emulated pixels. The
 * checks cover frame rectangles from frameRect, row spacing, column alignment, colour roles on
 * text runs, fills behind text, the title bar, hints, scrolling and switch values. Helper
 * functions pick out shown items and find text runs by exact text or by prefix, throwing when none
 * matches so a failed lookup ends the test. Constants such as kBlockPx, kSingleLinePx and
 * kDoubleLinePx tie the expected numbers to the layout's units.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu_test_support.h"

// Facts about laid-out dialogs that a player sees: frames, rows, columns, title bars and hints.

namespace twinnel::app::menus {
namespace {

// A running game with exit allowed gives the main menu its seven shown items.
MenuContext runningGame() {
  MenuContext context;
  context.gameRunning = true;
  context.host.canExit = true;
  return context;
}

// The pointers point into layout.items and are valid only while that layout lives.
std::vector<const LaidOutItem*> shownItems(const DialogLayout& layout) {
  std::vector<const LaidOutItem*> items;
  for (const LaidOutItem& item : layout.items) {
    if (!item.hidden) items.push_back(&item);
  }
  return items;
}

// Throwing stops a test that would otherwise use a reference to nothing.
const LaidOutText& textReading(const DialogLayout& layout, std::string_view text) {
  const auto found = std::ranges::find_if(layout.texts, [&](const LaidOutText& run) { return run.text == text; });
  if (found == layout.texts.end()) throw std::runtime_error("no text " + std::string(text));
  return *found;
}

// Markdown hints may cut their runs at spaces.
const LaidOutText& textStartingWith(const DialogLayout& layout, std::string_view start) {
  const auto found =
      std::ranges::find_if(layout.texts, [&](const LaidOutText& run) { return run.text.starts_with(start); });
  if (found == layout.texts.end()) throw std::runtime_error("no text starting " + std::string(start));
  return *found;
}

// The inputs and expected result of one frameRect call: frame size flags, screen width and height,
// and the rectangle.
struct FrameCase {
  FrameSize size;
  int screenWidth;
  int screenHeight;
  Rect expected;
};

class DialogFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(DialogFrames, AreSizedAndCentredOnTheScreen) {
  const FrameCase& c = GetParam();
  // The 100 and 50 are the content size, which the small case takes as its own: on 256x192 it
  // centres at (256-100)/2 = 78 and (192-50)/2 = 71.
  EXPECT_EQ(frameRect(c.size, c.screenWidth, c.screenHeight, 100, 50), c.expected);
}

// A standard frame is 256x192, centred at (32,32) on 320x256. Tall keeps an 8-pixel margin, giving
// 256-16 = 240 high; wide gives 320-16 = 304 across. On a screen of exactly 256x192 the frame
// fills it.
INSTANTIATE_TEST_SUITE_P(
    Menus, DialogFrames,
    ::testing::Values(FrameCase{{}, 256, 192, {0, 0, 256, 192}},
                      FrameCase{{}, 320, 256, {32, 32, 256, 192}},
                      FrameCase{{FrameKind::standard, true}, 320, 256, {32, 8, 256, 240}},
                      FrameCase{{FrameKind::standard, false, true}, 320, 256, {8, 32, 304, 192}},
                      // Wide dialogs stop growing at 358.4 pixels.
                      FrameCase{{FrameKind::standard, true, true}, 640, 480, {141, 8, 358, 464}},
                      FrameCase{{FrameKind::fullScreen}, 320, 200, {0, 0, 320, 200}},
                      FrameCase{{FrameKind::small}, 256, 192, {78, 71, 100, 50}}));

TEST(DialogLayout, MainMenuRowsDoNotOverlapAndColumnsAlign) {
  const Dialog dialog = dialogForMenu("mainMenu", runningGame());
  const DialogLayout layout = layOutMenuForTest(dialog, "playGame");
  const auto items = shownItems(layout);
  ASSERT_EQ(items.size(), 7u);
  // Each shown row starts at or below the previous row's bottom, and all rows share one left edge
  // and one label column.
  for (std::size_t i = 1; i < items.size(); ++i) {
    EXPECT_LE(items[i - 1]->rect.bottom(), items[i]->rect.y) << items[i]->id;
    EXPECT_EQ(items[i]->labelX, items[0]->labelX);
    EXPECT_EQ(items[i]->rect.x, items[0]->rect.x);
  }
  // Items are one pixel apart, groups half a block.
  EXPECT_EQ(items[2]->rect.y - items[1]->rect.bottom(), kItemGapPx);
  // The first two shown rows lie in different groups, so their gap is the larger group gap.
  EXPECT_EQ(items[1]->rect.y - items[0]->rect.bottom(), kGroupGapPx);
  // Label text is drawn from the item's label column.
  EXPECT_EQ(textReading(layout, "Options").x, items[0]->labelX);
}

TEST(DialogLayout, MainMenuFitsTheScreenWithoutScrolling) {
  MenuContext idle;
  idle.host.canExit = true;
  for (const MenuContext& context : {idle, runningGame()}) {
    const DialogLayout layout = layOutMenuForTest(dialogForMenu("mainMenu", context));
    EXPECT_LE(layout.contentHeight, layout.scrollArea.height) << "game running: " << context.gameRunning;
  }
}

TEST(DialogLayout, FocusColoursTheItemAndItsLeader) {
  const DialogLayout layout = layOutMenuForTest(dialogForMenu("mainMenu", runningGame()), "options");
  // Only the focused item turns focussed; End game keeps its warning colour while unfocused.
  EXPECT_EQ(textReading(layout, "Options").colour, ColourRole::focussed);
  EXPECT_EQ(textReading(layout, "View Map").colour, ColourRole::text);
  EXPECT_EQ(textReading(layout, "End game").colour, ColourRole::warning);
  const LaidOutItem& options = layout.items[*itemIndexOf(layout, "options")];
  // The leader is the run on the focused label's row that starts left of the label column.
  const auto leader = std::ranges::find_if(layout.texts, [&](const LaidOutText& text) {
    return text.y == textReading(layout, "Options").y && text.x < options.labelX;
  });
  ASSERT_NE(leader, layout.texts.end());
  EXPECT_EQ(leader->text, kFocussedLeaderGlyph);
}

TEST(DialogLayout, StandardDialogIsCentredOnABiggerScreen) {
  const DialogLayout layout = layOutMenuForTest(dialogForMenu("about"), std::nullopt, 320, 240);
  // On 320x240 the standard frame centres at (320-256)/2 = 32 and (240-192)/2 = 24.
  EXPECT_EQ(layout.frame, (Rect{32, 24, 256, 192}));
  // The first fill is the frame's background, covering it exactly.
  EXPECT_EQ(layout.fills.front().rect, layout.frame);
  for (const LaidOutText& text : layout.texts) {
    // Every text run keeps one block of margin inside the frame on both sides.
    EXPECT_GE(text.x, layout.frame.x + kBlockPx) << text.text;
    EXPECT_LE(text.x + text.width, layout.frame.right() - kBlockPx) << text.text;
  }
}

TEST(DialogLayout, SmallDialogFitsItsContent) {
  const Dialog dialog = dialogForMenu("noSuchMenu");
  const DialogLayout layout = layOutMenuForTest(dialog);
  const LaidOutText& text = textReading(layout, lineText(dialog.heading.front()));
  // A small frame is its content plus one block on each side; the unknown dialog holds a single
  // line.
  EXPECT_EQ(layout.frame.width, text.width + 2 * kBlockPx);
  EXPECT_EQ(layout.frame.height, kSingleLinePx + 2 * kBlockPx);
  EXPECT_EQ(layout.frame.x, (kDefaultScreenWidth - layout.frame.width) / 2);
  EXPECT_EQ(layout.frame.y, (kDefaultScreenHeight - layout.frame.height) / 2);
}

TEST(DialogLayout, PausedLinesSitOnBlackStrips) {
  MenuContext context;
  context.host.holdKeyLabels = {"P"};
  context.host.mapKeyLabels = {"M"};
  const DialogLayout layout = layOutMenuForTest(dialogForMenu("hold", context));
  const LaidOutText& paused = textReading(layout, "PAUSED");
  EXPECT_TRUE(paused.doubleHeight);
  const auto strips = std::ranges::count_if(layout.fills, [](const LaidOutFill& fill) {
    return fill.colour == ColourRole::noticeStrip;
  });
  // One strip for each heading line: PAUSED and the two key lines.
  EXPECT_EQ(strips, 3);
  const auto pausedStrip = std::ranges::find_if(layout.fills, [](const LaidOutFill& fill) {
    return fill.colour == ColourRole::noticeStrip;
  });
  // The first strip found belongs to PAUSED: double height and wide enough to cover the text.
  EXPECT_EQ(pausedStrip->rect.height, kDoubleLinePx);
  EXPECT_LE(pausedStrip->rect.x, paused.x);
  EXPECT_GE(pausedStrip->rect.right(), paused.x + paused.width);
}

TEST(DialogLayout, TitleBarSticksWithBackAndThePath) {
  Dialog dialog = dialogForMenu("whichGame");
  // The path is edited after building, so the bar draws whatever path the dialog holds.
  dialog.titleBar->path = {"Options", "Controls"};
  const DialogLayout layout = layOutMenuForTest(dialog);
  ASSERT_GT(layout.header.height, 0);
  // The scroll area starts where the header ends, so rows scroll beneath a fixed header.
  EXPECT_EQ(layout.scrollArea.y, layout.header.bottom());
  const LaidOutItem& back = layout.items.front();
  EXPECT_EQ(back.id, "back");
  EXPECT_EQ(back.layer, LayoutLayer::header);
  EXPECT_EQ(back.rect.height, kDoubleLinePx);
  const LaidOutText& step = textReading(layout, "Options");
  const LaidOutText& arrow = textReading(layout, " \xE2\x9E\xA1 ");
  const LaidOutText& heading = textReading(layout, "Controls");
  EXPECT_EQ(step.colour, ColourRole::pathPart);
  EXPECT_EQ(arrow.colour, ColourRole::pathSeparator);
  EXPECT_EQ(heading.colour, ColourRole::pathHeading);
  EXPECT_TRUE(heading.doubleHeight);
  EXPECT_FALSE(step.doubleHeight);
  EXPECT_GT(step.x, back.rect.right());
  EXPECT_EQ(arrow.x, step.x + step.width);
  // The single-line path parts and the double-height heading share a bottom edge.
  EXPECT_EQ(step.y + kSingleLinePx, heading.y + kDoubleLinePx);
  // Back sits in the header, so initial focus goes to index 1, the first item after it.
  EXPECT_EQ(initialFocus(layout), 1u);
}

TEST(DialogLayout, HintsSitUnderTheirItemFromTheLabelColumn) {
  const DialogLayout layout = layOutMenuForTest(dialogForMenu("whichGame"), "originalGame");
  const LaidOutItem& original = layout.items[*itemIndexOf(layout, "originalGame")];
  const LaidOutText& label = textReading(layout, "Dizerera Derorovudi");
  // The hint's markdown splits it into runs at emphasis, so runs are found by how they start.
  const LaidOutText& hint = textStartingWith(layout, "The");
  EXPECT_EQ(hint.x, original.labelX);
  EXPECT_GE(hint.y, label.y + kSingleLinePx);
  EXPECT_LE(hint.y + kSingleLinePx, original.rect.bottom());
  EXPECT_EQ(hint.colour, ColourRole::hintText);
  EXPECT_EQ(textStartingWith(layout, "276").colour, ColourRole::hintStrong);
  EXPECT_EQ(textStartingWith(layout, "full").colour, ColourRole::hintEmphasis);
  // The focused campaign's character walks.
  EXPECT_TRUE(std::ranges::any_of(layout.sprites, [](const LaidOutSprite& sprite) {
    return sprite.texture == "texture-animated-zozo_walking_d6";
  }));
}

TEST(DialogLayout, LongListsScrollUnderTheirHeader) {
  MenuContext context;
  // Thirty pages are enough to make the list taller than its scroll area.
  for (int i = 0; i < 30; ++i) context.host.manualPages.push_back({"page" + std::to_string(i), "Page " + std::to_string(i)});
  const DialogLayout layout = layOutMenuForTest(dialogForMenu("readTheManual", context));
  EXPECT_GT(layout.contentHeight, layout.scrollArea.height);
  EXPECT_EQ(layout.maxScroll(), layout.contentHeight - layout.scrollArea.height);
  const std::size_t last = layout.items.size() - 1;
  // Centring the last item would scroll past the end, so the result is clamped to maxScroll; Back
  // in the header leaves the given scroll of 7 unchanged.
  const int scroll = scrollCentring(layout, last, 0);
  EXPECT_EQ(scroll, layout.maxScroll());
  EXPECT_EQ(scrollCentring(layout, 0, 7), 7);  // Back stays where it is
}

TEST(DialogLayout, DoubleHeightWhenFocussedGrowsOnlyTheFocusedRow) {
  MenuContext context;
  context.host.manualPages = {{"a", "Alpha"}, {"b", "Beta"}};
  const Dialog dialog = dialogForMenu("readTheManual", context);
  const DialogLayout layout = layOutMenuForTest(dialog, "b");
  EXPECT_EQ(layout.items[*itemIndexOf(layout, "a")].rect.height, kSingleLinePx);
  EXPECT_EQ(layout.items[*itemIndexOf(layout, "b")].rect.height, kDoubleLinePx);
  EXPECT_TRUE(textReading(layout, "Beta").doubleHeight);
}

TEST(DialogLayout, SwitchValuesEndAtTheRightOnTheirGround) {
  Dialog dialog;
  dialog.groups.push_back({{MenuItem{.id = "crt", .label = "CRT filter", .value = TwoStateValue{true}},
                            MenuItem{.id = "mode", .label = "Directions",
                                     .value = MultiStateValue{{"4-way", "8-way", "analogue"}, "diagonal"}}}});
  const DialogLayout layout = layOutMenuForTest(dialog);
  // The two-state value reads "  ON" with two leading spaces and ends one block inside the frame's
  // right edge.
  const LaidOutText& on = textReading(layout, "  ON");
  EXPECT_EQ(on.x + on.width, layout.frame.right() - kBlockPx);
  EXPECT_EQ(on.colour, ColourRole::switchOnText);
  EXPECT_TRUE(std::ranges::any_of(layout.fills, [&](const LaidOutFill& fill) {
    return fill.colour == ColourRole::switchOnBackground && fill.rect.x == on.x && fill.rect.width == on.width;
  }));
  const LaidOutText& invalid = textReading(layout, "diagonal");
  // The invalid value is still drawn, and it ends at the same right edge as the switch above it.
  EXPECT_EQ(invalid.x + invalid.width, on.x + on.width);
  ASSERT_EQ(layout.problems.size(), 1u);
  EXPECT_TRUE(layout.problems[0].starts_with("SwitchN: value"));
}

TEST(DialogLayout, HandheldMainMenuSplitsTheMiddleGroupInTwoColumns) {
  MenuContext context = runningGame();
  context.handheldResolution = true;
  const DialogLayout layout = layOutMenuForTest(dialogForMenu("mainMenu", context));
  // A handheld main menu in a running game fills the whole screen.
  EXPECT_EQ(layout.frame, layout.screen);
  const Rect map = layout.items[*itemIndexOf(layout, "map")].rect;
  const Rect crowns = layout.items[*itemIndexOf(layout, "viewCrowns")].rect;
  const Rect options = layout.items[*itemIndexOf(layout, "options")].rect;
  // Map and crowns share a row, side by side, and Options starts a new row back in the first
  // column.
  EXPECT_EQ(map.y, crowns.y);
  EXPECT_GE(crowns.x, map.right());
  EXPECT_EQ(options.x, map.x);
  EXPECT_GT(options.y, map.bottom() - 1);
}

// Long messages go on over further lines rather than off the frame's edge, and the report's
// rules of underscores are drawn as rules.
TEST(DialogLayout, ErrorReportStaysWithinTheFrame) {
  const nlohmann::json errors = nlohmann::json::array(
      {{{"message", "cannot read room \"blacktooth1\": a door on its north side leads nowhere at all"},
        {"stack", "at buildRoom\nat gameMainWithAVeryLongNameThatHasNoSpaceInItAnywhereAtAllSoItMustBeCut"}}});
  const DialogLayout layout = layOutMenuForTest(dialogForMenu("errorCaught", runningGame(), errors));
  for (const LaidOutText& text : layout.texts) {
    EXPECT_LE(text.x + text.width, layout.frame.right() - kBlockPx) << text.text;
    EXPECT_NE(text.text.find_first_not_of('_'), std::string::npos) << "a rule drawn as text";
  }
  // The message goes on from the report's left edge, its words whole.
  const auto first = std::ranges::find_if(
      layout.texts, [](const LaidOutText& text) { return text.text.starts_with("cannot read room"); });
  ASSERT_NE(first, layout.texts.end());
  // The run after the message's first line is the wrapped rest of the message.
  const LaidOutText& next = *(first + 1);
  EXPECT_EQ(next.x, first->x);
  EXPECT_GT(next.y, first->y);
  EXPECT_TRUE(next.text.ends_with("leads nowhere at all")) << next.text;
}

}  // namespace
}  // namespace twinnel::app::menus
