/*
 * Feeds the Markdown parser and the test layout large, malformed or deeply nested inputs and
 * checks only coarse outcomes. Those outcomes are quote depth capped at kMaxQuoteDepth, every
 * placed text ending within the page width, a non-negative height, no exception, and the right
 * handling of numbers that overflow.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "markdown/layout_fixture.h"

// Text from outside (a scroll of a downloaded campaign) must not crash, hang or swell the
// parser or the layout. Each input is large enough that work growing faster than the text
// would show as a stalled test.

namespace twinnel::app::markdown {
namespace {

constexpr int kHostilePageWidth = 160;

// The result is reserved up front, so building inputs of hundreds of thousands of bytes takes a
// single allocation.
std::string repeated(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t index = 0; index < times; ++index) text += piece;
  return text;
}

// Counts nested Quote levels through the parsed blocks. The recursion goes only as deep as the
// parser nests quotes, and the test expects that depth to stop at kMaxQuoteDepth.
int quoteDepthOf(const std::vector<Block>& blocks) {
  int deepest = 0;
  for (const Block& block : blocks) {
    if (const Quote* quote = std::get_if<Quote>(&block)) deepest = std::max(deepest, 1 + quoteDepthOf(quote->blocks));
  }
  return deepest;
}

// The right edge x + width of each placed text must not pass page.width.
void expectLaysOutWithinTheWidth(const std::string& markdown) {
  const PageLayout page = layOutForTest(markdown, kHostilePageWidth);
  for (const PlacedText& text : page.texts) EXPECT_LE(text.x + text.width, page.width);
  EXPECT_GE(page.height, 0);
}

// 50000 quote marks before the text. Only kMaxQuoteDepth levels may be built, and the result must
// still lay out within the width.
TEST(HostileMarkdown, QuotesNestNoDeeperThanTheLimit) {
  const std::string deep = repeated(">", 50000) + " bottom";
  EXPECT_EQ(quoteDepthOf(parseMarkdown(deep).blocks), kMaxQuoteDepth);
  expectLaysOutWithinTheWidth(deep);
}

TEST(HostileMarkdown, OneVeryLongLine) { expectLaysOutWithinTheWidth(repeated("word ", 100000)); }

TEST(HostileMarkdown, OneVeryLongWord) { expectLaysOutWithinTheWidth(repeated("w", 200000)); }

TEST(HostileMarkdown, StrayBrackets) {
  expectLaysOutWithinTheWidth(repeated("[", 100000) + "](x");
  expectLaysOutWithinTheWidth(repeated("![a](", 40000));
  expectLaysOutWithinTheWidth(repeated("[a]", 60000) + "(" + repeated(")", 10));
  expectLaysOutWithinTheWidth(repeated("[a](b ", 40000));
}

TEST(HostileMarkdown, MarksWithoutEnd) {
  expectLaysOutWithinTheWidth(repeated("*", 100001));
  expectLaysOutWithinTheWidth(repeated("**a_", 50000));
  expectLaysOutWithinTheWidth(repeated("`", 100001));
}

TEST(HostileMarkdown, ManyMarksInsideALongLink) {
  expectLaysOutWithinTheWidth("[" + repeated("*a", 50000) + "](" + repeated("x", 50000) + ")");
}

TEST(HostileMarkdown, FencesLeftOpen) {
  expectLaysOutWithinTheWidth(repeated("```\n", 30001) + "tail");
  expectLaysOutWithinTheWidth("```" + repeated("x", 100000));
}

TEST(HostileMarkdown, ManyLinesOfEveryKind) {
  expectLaysOutWithinTheWidth(repeated("# h\n- a\n1. b\n> c\n---\n    d\nplain  \n\n", 10000));
}

// A 20-digit number does not fit, so that line becomes a paragraph. 123456789 does fit and starts
// a separate list with that exact number.
TEST(HostileMarkdown, HugeListNumbers) {
  const Document document = parseMarkdown("99999999999999999999. big\n123456789. fits");
  ASSERT_EQ(document.blocks.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<Paragraph>(document.blocks[0]));
  EXPECT_EQ(std::get<List>(document.blocks[1]).items.at(0).number, 123456789);
}

// (index·37) mod 128 plus 0x80 keeps every byte between 0x80 and 0xFF.
TEST(HostileMarkdown, InvalidUtf8) {
  std::string bytes;
  for (int index = 0; index < 100000; ++index) bytes += static_cast<char>(0x80 + (index * 37) % 128);
  expectLaysOutWithinTheWidth(bytes);
  expectLaysOutWithinTheWidth("\xE2\x80 \xC2 \xF0\x9F\x98 *\xFF*");
}

// Negative, zero and very narrow widths only have to lay out without throwing. An empty document
// must have height 0.
TEST(HostileMarkdown, NarrowAndEmptyPages) {
  const std::string text = "Zide and ![x](?texture-fish) Zevur ![y](?texture-fish&float-right) `code`";
  for (const int width : {-5, 0, 1, 3}) EXPECT_NO_THROW(layOutForTest(text, width));
  EXPECT_EQ(layOutForTest("", 100).height, 0);
}

}  // namespace
}  // namespace twinnel::app::markdown
