/*
 * Checks the glyph source format and the font built from it. parseBitmapFont reads "glyph"
 * headers, each followed by nine rows of '#' and '.', and turns each row into ink bits. The font
 * then gives glyphs, widths from measure and white ink on a clear canvas from rasterise, using the
 * U+FFFD glyph for unknown characters and broken UTF-8. The error suite adds a valid replacement
 * glyph to each broken source, so each source fails only on its own fault, and checks that the
 * message names the line.
 */
#include "render/text/bitmap_font.h"

#include <string>

#include <gtest/gtest.h>

#include "render/text/bitmap_font_source.h"
#include "world/error.h"

namespace twinnel::render {
namespace {

// A font of a replacement box and a two-column "L" with a tail under the baseline.
constexpr std::string_view kSmallFontSource =
    "// a comment\r\n"
    "glyph U+FFFD\n###\n###\n###\n###\n###\n###\n###\n###\n...\n"
    "\n"
    "glyph L\n..\n#.\n#.\n#.\n#.\n#.\n#.\n##\n.#\n";

// The L is two columns wide and advances three, one column of spacing. Row 0 is empty, column 0 is
// inked from row 1, and the tail in column 1 covers rows 7 and 8.
TEST(BitmapFont, ReadsGlyphRowsAsInkBits) {
  const BitmapFont font = parseBitmapFont(kSmallFontSource);
  const Glyph& glyph = font.glyphFor(U'L');
  EXPECT_EQ(glyph.width, 2);
  EXPECT_EQ(glyph.advance(), 3);
  EXPECT_FALSE(glyph.inkAt(0, 0));
  EXPECT_TRUE(glyph.inkAt(0, 1));
  EXPECT_FALSE(glyph.inkAt(1, 1));
  EXPECT_TRUE(glyph.inkAt(1, 7));
  EXPECT_TRUE(glyph.inkAt(1, 8));
}

TEST(BitmapFont, RasterisesWhiteInkOnATenRowCanvasAtThePen) {
  const RgbaImage canvas = parseBitmapFont(kSmallFontSource).rasterise("LL");
  // Two advances of 3 give a width of 6. The second L starts at x = 3, so its stem lands at (3, 1)
  // and its tail at (4, 8).
  ASSERT_EQ(canvas.width, 6);
  ASSERT_EQ(canvas.height, kTextCanvasHeight);
  EXPECT_EQ(canvas.at(3, 1), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(canvas.at(4, 8), (Rgba{255, 255, 255, 255}));
  // Column 2 is the spacing column of the first L, so it carries no ink on any row.
  EXPECT_EQ(canvas.at(2, 7), Rgba{});
  EXPECT_EQ(canvas.at(4, 1), Rgba{});
  // Glyphs have nine rows, so the tenth canvas row is always left clear.
  for (int x = 0; x < canvas.width; ++x) EXPECT_EQ(canvas.at(x, 9), Rgba{});
}

TEST(BitmapFont, RasterisesEmptyTextAsAZeroWidthCanvas) {
  const RgbaImage canvas = parseBitmapFont(kSmallFontSource).rasterise("");
  EXPECT_EQ(canvas.width, 0);
  EXPECT_TRUE(canvas.pixels.empty());
}

TEST(BitmapFont, ShowsUnknownCharactersAndBrokenBytesAsTheReplacementGlyph) {
  const BitmapFont font = parseBitmapFont(kSmallFontSource);
  // A '?' and a truncated UTF-8 sequence both measure as the replacement glyph: width 3 plus one
  // column of spacing makes 4.
  EXPECT_EQ(font.measure("L?"), 3 + 4);
  EXPECT_EQ(font.measure("L\xC3"), 3 + 4);
  // rasterise uses the same fallback, so the replacement box's ink shows at x = 2.
  EXPECT_TRUE(font.rasterise("?").at(2, 1).a == 255);
}

TEST(BitmapFont, NeedsAReplacementGlyph) {
  // A source without a U+FFFD glyph is rejected, even though the glyph it does define is well
  // formed.
  EXPECT_THROW(parseBitmapFont("glyph L\n#\n#\n#\n#\n#\n#\n#\n#\n#\n"), Error);
}

// name becomes the test name, source is the broken text, and message is the exact error text
// expected.
struct BrokenSource {
  std::string_view name;
  std::string_view source;
  std::string_view message;
};

// Nine one-pixel rows, which is exactly the row count a glyph needs.
constexpr std::string_view kBoxRows = "#\n#\n#\n#\n#\n#\n#\n#\n#\n";

class BitmapFontSourceError : public ::testing::TestWithParam<BrokenSource> {};

TEST_P(BitmapFontSourceError, NamesTheLine) {
  try {
    // The valid replacement glyph comes after the broken part, so the error about a missing
    // replacement cannot hide the fault under test.
    parseBitmapFont(std::string(GetParam().source) + "glyph U+FFFD\n" + std::string(kBoxRows));
    FAIL() << "parsed";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BitmapFontSourceError,
    ::testing::Values(
        BrokenSource{"RowBeforeAnyGlyph", "// fine\n#..\n",
                     "font source line 2: expected a line \"glyph <character>\", found \"#..\""},
        BrokenSource{"TwoCharacterName", "glyph AB\n",
                     "font source line 1: \"AB\" is neither one character nor U+ and hex digits"},
        BrokenSource{"BadHexName", "glyph U+12G\n",
                     "font source line 1: \"U+12G\" is neither one character nor U+ and hex digits"},
        BrokenSource{"ForeignPixel", "glyph A\n#x\n",
                     "font source line 2: a glyph row holds only '#' and '.', found \"#x\""},
        BrokenSource{"UnevenRows", "glyph A\n##\n#\n",
                     "font source line 3: row is 1 pixels wide, the glyph's first row 2"},
        BrokenSource{"TooWide", "glyph A\n#################\n",
                     "font source line 2: row is 17 pixels wide, at most 16 fit"},
        BrokenSource{"TooFewRows", "\nglyph A\n#\n#\nglyph B\n",
                     "font source line 2: glyph U+0041 has 2 rows, expected 9"},
        BrokenSource{"TooManyRows", "glyph A\n#\n#\n#\n#\n#\n#\n#\n#\n#\n#\n",
                     "font source line 11: glyph U+0041 has more than 9 rows"},
        BrokenSource{"Duplicate", "glyph ★\n#\n#\n#\n#\n#\n#\n#\n#\n#\nglyph U+2605\n",
                     "font source line 11: glyph U+2605 is defined twice"}),
    [](const ::testing::TestParamInfo<BrokenSource>& testCase) { return std::string(testCase.param.name); });

TEST(BitmapFontSource, ReportsAnUnfinishedLastGlyphAtItsHeader) {
  try {
    parseBitmapFont("glyph U+FFFD\n" + std::string(kBoxRows) + "glyph A\n#\n");
    FAIL() << "parsed";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "font source line 11: glyph U+0041 has 1 rows, expected 9");
  }
}

}  // namespace
}  // namespace twinnel::render
