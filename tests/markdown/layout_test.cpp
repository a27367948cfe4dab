/*
 * Checks how layoutMarkdown sets running text, headings, lists, quotes, rules, code and links on a
 * page of a given width, measuring with the test game font. Expected positions are built from
 * kTextLinePx, kDoubleHeightLinePx and kBlockPx and from widths taken with widthInGameFont, so the
 * tests follow the font rather than fixed pixel counts. Colours are the colourised theme's palette
 * names unless a test passes its own style.
 */
#include <gtest/gtest.h>

#include <string>

#include "markdown/layout_fixture.h"

// Setting text, headings, lists, quotes, rules and code on a page.

namespace twinnel::app::markdown {
namespace {

std::string manyWords(int count) {
  std::string words;
  // The words are "Zide " when the index is a multiple of three (0, 3, 6…) and "jumps higher "
  // otherwise, so word lengths vary and lines break at different places.
  for (int index = 0; index < count; ++index) words += (index % 3 == 0 ? "Zide " : "jumps higher ");
  return words;
}

TEST(MarkdownLayout, KeepsEveryLineWithinTheWidth) {
  const PageLayout page = layOutForTest(manyWords(60), 120);
  ASSERT_GT(page.texts.size(), 5u);
  for (const PlacedText& text : page.texts) {
    EXPECT_GE(text.x, 0);
    EXPECT_LE(text.x + text.width, 120) << text.text;
    // A piece's width is exactly its text's measured width, with no padding added.
    EXPECT_EQ(text.width, widthInGameFont(text.text)) << text.text;
  }
  EXPECT_EQ(page.width, 120);
}

TEST(MarkdownLayout, SetsLinesOfRunningTextElevenPixelsApart) {
  const PageLayout page = layOutForTest(manyWords(30), 100);
  for (std::size_t line = 0; line < page.texts.size(); ++line) {
    // The check assumes plain running text gives one placed piece per line, with line n at n ×
    // kTextLinePx.
    EXPECT_EQ(page.texts[line].y, static_cast<int>(line) * kTextLinePx);
    EXPECT_EQ(page.texts[line].x, 0);
  }
  // No gap is added after the last line.
  EXPECT_EQ(page.height, static_cast<int>(page.texts.size()) * kTextLinePx);
}

TEST(MarkdownLayout, BreaksAWordWiderThanTheLineBetweenLetters) {
  // No line break is possible in 120 m's, and the word is far wider than 50 pixels.
  const std::string word(120, 'm');
  const PageLayout page = layOutForTest(word, 50);
  std::string joined;
  for (const PlacedText& text : page.texts) {
    EXPECT_LE(text.x + text.width, 50);
    joined += text.text;
  }
  // Joining the pieces again must give back the word, so no letters are lost or added at the
  // breaks.
  EXPECT_EQ(joined, word);
  EXPECT_GT(page.texts.size(), 2u);
}

TEST(MarkdownLayout, PutsABlockBetweenParagraphsAndNothingAfterTheLast) {
  const PageLayout page = layOutForTest("one\n\ntwo", 200);
  // The second paragraph sits one line plus one block down.
  EXPECT_EQ(placedTextStartingWith(page, "two").y, kTextLinePx + kBlockPx);
  // The height counts the gap between the paragraphs but none after the last: 2 lines + 1 block.
  EXPECT_EQ(page.height, 2 * kTextLinePx + kBlockPx);
}

TEST(MarkdownLayout, SetsLevelTwoHeadingsInDoubleHeightWithABlockBelow) {
  const PageLayout page = layOutForTest("## Title\nText", 200);
  const PlacedText title = placedTextStartingWith(page, "Title");
  EXPECT_TRUE(title.doubleHeight);
  EXPECT_EQ(title.y, 0);
  EXPECT_EQ(title.colour, "metallicBlue");
  // Text under a level-two title starts a double-height line plus a block down.
  EXPECT_EQ(placedTextStartingWith(page, "Text").y, kDoubleHeightLinePx + kBlockPx);
}

TEST(MarkdownLayout, SetsLevelThreeHeadingsAtNormalHeightWithABlockAboveAndBelow) {
  const PageLayout page = layOutForTest("Text\n### Sub\nMore", 200);
  const PlacedText sub = placedTextStartingWith(page, "Sub");
  EXPECT_FALSE(sub.doubleHeight);
  EXPECT_EQ(sub.colour, "metallicBlue");
  EXPECT_EQ(sub.y, kTextLinePx + kBlockPx);
  // The block below the heading comes after its single line.
  EXPECT_EQ(placedTextStartingWith(page, "More").y, sub.y + kTextLinePx + kBlockPx);
}

// A heading's block above is dropped at the top of the page.
TEST(MarkdownLayout, StartsThePageWithoutAGap) { EXPECT_EQ(layOutForTest("### Sub", 200).texts.at(0).y, 0); }

TEST(MarkdownLayout, ColoursStrongPlainAndEmphasisedRuns) {
  const PageLayout page = layOutForTest("**a** b *c*", 200);
  ASSERT_EQ(page.texts.size(), 3u);
  EXPECT_EQ(page.texts[0].colour, "midRed");
  // Plain text keeps the spaces on both sides of it.
  EXPECT_EQ(page.texts[1].text, " b ");
  EXPECT_EQ(page.texts[1].colour, "shadow");
  EXPECT_EQ(page.texts[2].colour, "moss");
  // Runs follow one another on the line with no gap between them.
  EXPECT_EQ(page.texts[1].x, page.texts[0].x + page.texts[0].width);
}

TEST(MarkdownLayout, TakesTheDialogsOwnColours) {
  // Colours set on the style override the theme's.
  MarkdownStyle style = markdownStyleFor(MarkdownTheme::uncolourised);
  style.text = "zxBlack";
  style.strong = "zxYellow";
  style.emphasis = "zxCyan";
  const PageLayout page = layOutForTest("**a** b *c*", 200, style);
  ASSERT_EQ(page.texts.size(), 3u);
  EXPECT_EQ(page.texts[0].colour, "zxYellow");
  EXPECT_EQ(page.texts[1].colour, "zxBlack");
  EXPECT_EQ(page.texts[2].colour, "zxCyan");
}

TEST(MarkdownLayout, SetsBulletsBeforeItemsABlockApart) {
  const PageLayout page = layOutForTest("- one\n- two", 200);
  // The item text starts after the bullet and one space.
  const int indent = widthInGameFont("•") + widthInGameFont(" ");
  // Each item gives two pieces: its bullet and its text.
  ASSERT_EQ(page.texts.size(), 4u);
  EXPECT_EQ(page.texts[0].text, "•");
  EXPECT_EQ(page.texts[0].colour, "metallicBlue");
  EXPECT_EQ(page.texts[1].x, indent);
  EXPECT_EQ(page.texts[1].colour, "shadow");
  // The second item is one line and a block below the first.
  EXPECT_EQ(page.texts[2].y, kTextLinePx + kBlockPx);
  EXPECT_EQ(page.texts[3].x, indent);
}

TEST(MarkdownLayout, AlignsNumberedItemsAfterTheWidestNumber) {
  const PageLayout page = layOutForTest("9. nine\n10. ten", 200);
  EXPECT_EQ(placedTextStartingWith(page, "9.").x, 0);
  // Every item's text starts after the widest marker, "10. ", so "nine" lines up with "ten".
  EXPECT_EQ(placedTextStartingWith(page, "nine").x, widthInGameFont("10. "));
  EXPECT_EQ(placedTextStartingWith(page, "ten").x, widthInGameFont("10. "));
}

TEST(MarkdownLayout, SetsQuotesBehindAMarkInTheQuoteColour) {
  const PageLayout page = layOutForTest("> said **loudly**", 200);
  const PlacedText mark = placedTextStartingWith(page, ">");
  EXPECT_EQ(mark.x, 0);
  EXPECT_EQ(mark.colour, "moss");
  const PlacedText said = placedTextStartingWith(page, "said");
  EXPECT_EQ(said.x, widthInGameFont("> "));
  // Plain words in a quote take the quote colour, while strong words keep the strong colour.
  EXPECT_EQ(said.colour, "moss");
  EXPECT_EQ(placedTextStartingWith(page, "loudly").colour, "midRed");
}

TEST(MarkdownLayout, DrawsRulesAsHalfABlockAcrossThePage) {
  const PageLayout page = layOutForTest("a\n\n---\n\nb", 200);
  ASSERT_EQ(page.bars.size(), 1u);
  EXPECT_EQ(page.bars[0].x, 0);
  EXPECT_EQ(page.bars[0].y, kTextLinePx + kBlockPx);
  EXPECT_EQ(page.bars[0].width, 200);
  EXPECT_EQ(page.bars[0].height, kBlockPx / 2);
  EXPECT_EQ(page.bars[0].colour, "metallicBlue");
  // The text after the rule sits below the rule's half-block height plus a block.
  EXPECT_EQ(placedTextStartingWith(page, "b").y, page.bars[0].y + kBlockPx / 2 + kBlockPx);
}

TEST(MarkdownLayout, PadsCodeBlocksByABlockOnTheirOwnGround) {
  const PageLayout page = layOutForTest("```\nfirst\nsecond\n```", 200);
  ASSERT_EQ(page.bars.size(), 1u);
  EXPECT_EQ(page.bars[0].colour, "shadow");
  EXPECT_EQ(page.bars[0].width, 200);
  // The code ground spans a block above and below its two lines.
  EXPECT_EQ(page.bars[0].height, 2 * kBlockPx + 2 * kTextLinePx);
  const PlacedText second = placedTextStartingWith(page, "second");
  // Code lines are inset by a block from the ground's left edge.
  EXPECT_EQ(second.x, kBlockPx);
  EXPECT_EQ(second.y, kBlockPx + kTextLinePx);
  EXPECT_EQ(second.colour, "white");
}

TEST(MarkdownLayout, WidensThePageForLongCodeLinesOnly) {
  const std::string line(100, 'w');
  const PageLayout page = layOutForTest("```\n" + line + "\n```", 80);
  // A code line too long for 80 pixels widens the page to its width plus a block of padding on
  // each side.
  EXPECT_EQ(page.width, widthInGameFont(line) + 2 * kBlockPx);
}

TEST(MarkdownLayout, PutsInlineCodeOnTheCodeGround) {
  const PageLayout page = layOutForTest("run `scripts/play` now", 200);
  const PlacedText code = placedTextStartingWith(page, "scripts/play");
  EXPECT_EQ(code.colour, "white");
  ASSERT_EQ(page.bars.size(), 1u);
  // The code ground covers exactly the inline code's text.
  EXPECT_EQ(page.bars[0].x, code.x);
  EXPECT_EQ(page.bars[0].width, code.width);
}

TEST(MarkdownLayout, MarksLinkTextWithItsAddress) {
  const PageLayout page = layOutForTest("see [the site](https://example.org/) or [*more*](x)", 200);
  // Addresses are listed in the order they are met, and each linked piece carries its index into
  // this list.
  EXPECT_EQ(page.links, (std::vector<std::string>{"https://example.org/", "x"}));
  EXPECT_EQ(placedTextStartingWith(page, "see").link, std::nullopt);
  EXPECT_EQ(placedTextStartingWith(page, "the site").link, 0u);
  // Emphasis inside a link still counts as part of the link.
  EXPECT_EQ(placedTextStartingWith(page, "more").link, 1u);
}

TEST(MarkdownLayout, DrawsNonBreakingSpacesAsSpacesAndKeepsTheirWordsTogether) {
  const PageLayout page = layOutForTest(
      "aaaa bbbb\xC2\xA0"
      "cccc",
      widthInGameFont("aaaa bbbb c"));
  // The no-break space is drawn as a plain space, and both words move down together.
  EXPECT_EQ(placedTextStartingWith(page, "bbbb").text, "bbbb cccc");
  EXPECT_EQ(placedTextStartingWith(page, "bbbb").y, kTextLinePx);
}

}  // namespace
}  // namespace twinnel::app::markdown
