/*
 * Lays out small markdown pages with the made-up sheet and checks where floated and in-text
 * sprites land, and how text and later blocks make room for them. Each test builds one page with
 * layOutForTest and reads its placed sprites, texts and bars. The expected positions come from the
 * fish's 24-pixel size, the crate's 32 by 28 size and the one-block margin, kBlockPx, that text
 * keeps from a float.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/markdown/float_area.h"
#include "markdown/layout_fixture.h"

// Sprites floated beside the text, standing in it, and cleared by the blocks that keep to the
// page's edge.

namespace twinnel::app::markdown {
namespace {

// Wide enough for text to flow beside a floated fish, and the long paragraph still wraps past the
// fish onto later lines.
constexpr int kPageWidth = 200;
// The fish's side in testSheetSpriteSize, which gives 24 by 24.
constexpr int kFishSize = 24;

// Forty repeats of "swim ", which run on below a 24-pixel fish so that the lines after it can be
// checked at the left edge.
std::string longParagraph() {
  std::string words;
  for (int index = 0; index < 40; ++index) words += "swim ";
  return words;
}

TEST(MarkdownFloats, DrawTheAnimatedFishFloatedLeft) {
  const PageLayout page = layOutForTest("![fish](?sprite&texture-animated-fish&float-left)", kPageWidth);
  ASSERT_EQ(page.sprites.size(), 1u);
  EXPECT_EQ(page.sprites[0].texture, "texture-animated-fish");
  // A page's first float sits at its top-left corner.
  EXPECT_EQ(page.sprites[0].x, 0);
  EXPECT_EQ(page.sprites[0].y, 0);
}

TEST(MarkdownFloats, KeepTextABlockToTheRightOfASpriteFloatedLeft) {
  const PageLayout page = layOutForTest("![fish](?sprite&texture-fish&float-left) " + longParagraph(), kPageWidth);
  ASSERT_EQ(page.sprites.size(), 1u);
  EXPECT_EQ(page.sprites[0].x, 0);
  EXPECT_EQ(page.sprites[0].width, kFishSize);
  for (const PlacedText& text : page.texts) {
    // Lines that start above the fish's foot plus its margin are pushed right by 24 + kBlockPx,
    // and all later lines return to x 0.
    const bool besideTheFish = text.y < kFishSize + kBlockPx;
    EXPECT_EQ(text.x, besideTheFish ? kFishSize + kBlockPx : 0) << text.y;
    EXPECT_LE(text.x + text.width, kPageWidth);
  }
}

TEST(MarkdownFloats, KeepTextABlockToTheLeftOfASpriteFloatedRight) {
  const PageLayout page = layOutForTest("![fish](?sprite&texture-fish&float-right) " + longParagraph(), kPageWidth);
  ASSERT_EQ(page.sprites.size(), 1u);
  // A right float is flush with the right edge: 200 - 24 = 176.
  EXPECT_EQ(page.sprites[0].x, kPageWidth - kFishSize);
  for (const PlacedText& text : page.texts) {
    EXPECT_EQ(text.x, 0);
    if (text.y < kFishSize + kBlockPx) {
      // Beside the fish, text must end a block short of it, at no more than 200 - 24 - kBlockPx.
      EXPECT_LE(text.x + text.width, kPageWidth - kFishSize - kBlockPx);
    }
  }
}

TEST(MarkdownFloats, FloatFromTheNextLineWhenMetMidLine) {
  const PageLayout page = layOutForTest("words before ![fish](?sprite&texture-fish) and after", kPageWidth);
  ASSERT_EQ(page.sprites.size(), 1u);
  // A float met after words on a line is not placed on that line but one text line down.
  EXPECT_EQ(page.sprites[0].y, kTextLinePx);
}

TEST(MarkdownFloats, SitSideBySideWhileThereIsRoom) {
  // At 90 pixels, two fish and their margins fill most of the width, leaving no room for the
  // third.
  constexpr int kNarrowPage = 90;
  const PageLayout page =
      layOutForTest("![a](?texture-fish) ![b](?texture-fish) ![c](?texture-fish&float-right)", kNarrowPage);
  ASSERT_EQ(page.sprites.size(), 3u);
  // The second left float goes beside the first, after the first's margin.
  EXPECT_EQ(page.sprites[1].x, kFishSize + kBlockPx);
  EXPECT_EQ(page.sprites[1].y, 0);
  // The third and its margin would overlap the second's margin: it goes below them.
  EXPECT_EQ(page.sprites[2].x, kNarrowPage - kFishSize);
  EXPECT_EQ(page.sprites[2].y, kFishSize + kBlockPx);
}

TEST(MarkdownFloats, ClearRightGoesBelowSpritesFloatedRight) {
  const PageLayout page =
      layOutForTest("![a](?texture-fish&float-right) ![b](?texture-fish&float-right&clear-right)", kPageWidth);
  ASSERT_EQ(page.sprites.size(), 2u);
  // clear-right puts the second right float below the first one and its margin, not beside it.
  EXPECT_EQ(page.sprites[1].y, kFishSize + kBlockPx);
}

TEST(MarkdownFloats, AreClearedByLevelTwoHeadingsListsQuotesRulesAndCode) {
  // Each of these blocks must start below the 28-pixel crate and its margin; only the paragraph
  // text "a" may stand beside it.
  for (const char* block : {"## Title", "- item", "> quote", "---", "```\ncode\n```"}) {
    const PageLayout page = layOutForTest("![fish](?texture-crate) a\n\n" + std::string(block), kPageWidth);
    for (const PlacedText& text : page.texts) {
      if (text.text != "a") {
        EXPECT_GE(text.y, 28 + kBlockPx) << block;
      }
    }
    // Rules and code grounds are drawn as bars, so they are held to the same floor.
    for (const PlacedBar& bar : page.bars) EXPECT_GE(bar.y, 28 + kBlockPx) << block;
  }
}

TEST(MarkdownFloats, LetParagraphsAndSmallHeadingsFlowBeside) {
  const PageLayout page = layOutForTest("![fish](?texture-crate) a\n\n### Sub", kPageWidth);
  // A level-three heading still flows beside the crate, shifted right by the crate's 32 pixels and
  // a block.
  EXPECT_EQ(placedTextStartingWith(page, "Sub").x, 32 + kBlockPx);
}

TEST(MarkdownFloats, MakeThePageTallEnoughForTheSprite) {
  // One line of text is shorter than the crate, so the page takes the crate's 28 pixels as its
  // height.
  EXPECT_EQ(layOutForTest("![crate](?texture-crate) a", kPageWidth).height, 28);
}

TEST(MarkdownSprites, StandInTheTextOnTheLinesFoot) {
  const PageLayout page = layOutForTest("a ![fish](?texture-fish&relative) b", kPageWidth);
  ASSERT_EQ(page.sprites.size(), 1u);
  const PlacedText a = placedTextStartingWith(page, "a");
  // The in-text sprite follows "a " at that string's width in the game font.
  EXPECT_EQ(page.sprites[0].x, a.x + widthInGameFont("a "));
  EXPECT_EQ(page.sprites[0].y, 0);
  // The line's foot is lowered to the sprite's foot, so the text moves down by 24 - kTextLinePx.
  EXPECT_EQ(a.y, kFishSize - kTextLinePx);
  // Text after the sprite resumes right at the sprite's right side.
  EXPECT_EQ(placedTextStartingWith(page, " b").x, page.sprites[0].x + kFishSize);
  EXPECT_EQ(page.height, kFishSize);
}

TEST(MarkdownSprites, DrawTheMissingFramePictureForTexturesTheSheetLacks) {
  const PageLayout page = layOutForTest("![x](?sprite&texture-noSuchThing)", kPageWidth);
  ASSERT_EQ(page.sprites.size(), 1u);
  EXPECT_TRUE(page.sprites[0].missing);
  EXPECT_EQ(page.sprites[0].texture, "texture-noSuchThing");
  // An unknown texture takes the missing-frame picture's 24-pixel size but keeps its own texture
  // name.
  EXPECT_EQ(page.sprites[0].width, kFishSize);
  EXPECT_FALSE(layOutForTest("![x](?texture-fish)", kPageWidth).sprites.at(0).missing);
}

TEST(MarkdownSprites, AreTwoToneInTheUncolourisedThemeOnly) {
  const char* fish = "![x](?texture-fish)";
  // Only the uncolourised theme marks sprites as two-tone.
  EXPECT_TRUE(layOutForTest(fish, kPageWidth, markdownStyleFor(MarkdownTheme::uncolourised)).sprites.at(0).twoTone);
  EXPECT_FALSE(layOutForTest(fish, kPageWidth, markdownStyleFor(MarkdownTheme::colourised)).sprites.at(0).twoTone);
  EXPECT_FALSE(layOutForTest(fish, kPageWidth, markdownStyleFor(MarkdownTheme::mirel)).sprites.at(0).twoTone);
}

TEST(MarkdownSprites, StandInTheTextOnceAPageHasFloatedAsManyAsItMay) {
  std::string many;
  // More sprites than FloatArea::kMaxFloats: every sprite is still placed, and none crosses the
  // page's right edge.
  for (std::size_t index = 0; index < FloatArea::kMaxFloats + 10; ++index) many += "![x](?texture-fish)";
  const PageLayout page = layOutForTest(many, kPageWidth);
  EXPECT_EQ(page.sprites.size(), FloatArea::kMaxFloats + 10);
  for (const PlacedSprite& sprite : page.sprites) EXPECT_LE(sprite.x + sprite.width, kPageWidth);
}

}  // namespace
}  // namespace twinnel::app::markdown
