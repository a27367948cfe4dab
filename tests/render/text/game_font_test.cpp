/*
 * Checks the shipped font, loaded once through testGameFont. The tests cover: a glyph for every
 * printable ASCII character and for each symbol in kPrintedSymbols, ink in every visible
 * character, one advance for all digits, capitals and digits standing on the baseline, sample text
 * widths, and the replacement fallback.
 */
#include <string>

#include <gtest/gtest.h>

#include "render/text/bitmap_font_source.h"
#include "render/text/game_font_fixture.h"
#include "render/text/utf8_code_points.h"

namespace twinnel::render {
namespace {

// Symbols the game prints besides ASCII: HUD counters and buttons, the controls lists, menu and
// manual punctuation, and the Nordic key names.
constexpr std::u32string_view kPrintedSymbols =
    U"∞‘’★．§🛡⚡♨☰↺↻⬆⬇⬅➡↗↘↙↖🕹•—–…×·°ÅÄÖ";

TEST(GameFont, HasAGlyphForEveryPrintableAsciiCharacter) {
  // The range 0x20 to 0x7E includes the space; the ink test further down starts at 0x21 because a
  // space has no ink.
  for (char32_t character = 0x20; character <= 0x7E; ++character) {
    EXPECT_TRUE(testGameFont().hasGlyph(character)) << "U+" << std::hex << static_cast<unsigned>(character);
  }
}

TEST(GameFont, HasAGlyphForEverySymbolTheGamePrints) {
  for (const char32_t symbol : kPrintedSymbols) {
    EXPECT_TRUE(testGameFont().hasGlyph(symbol)) << "U+" << std::hex << static_cast<unsigned>(symbol);
  }
}

TEST(GameFont, InksEveryVisibleCharacter) {
  const auto inked = [](const Glyph& glyph) {
    // Each row is a bitmask, so a glyph is inked as soon as any row is non-zero.
    for (const std::uint16_t row : glyph.rows) {
      if (row != 0) return true;
    }
    return false;
  };
  for (char32_t character = 0x21; character <= 0x7E; ++character) {
    EXPECT_TRUE(inked(testGameFont().glyphFor(character))) << static_cast<char>(character);
  }
  for (const char32_t symbol : kPrintedSymbols) EXPECT_TRUE(inked(testGameFont().glyphFor(symbol)));
}

// Counters are centred, so a changing number must not change its width.
TEST(GameFont, GivesAllDigitsOneAdvance) {
  // Every digit is compared with '0', so any one digit with a different advance fails.
  for (char32_t digit = U'1'; digit <= U'9'; ++digit) {
    EXPECT_EQ(testGameFont().glyphFor(digit).advance(), testGameFont().glyphFor(U'0').advance());
  }
}

TEST(GameFont, StandsCapitalsAndDigitsOnTheBaseline) {
  // Each capital and digit must ink the row just above kTextBaselineY and leave the baseline row
  // itself empty.
  constexpr int kLastRowAboveBaseline = kTextBaselineY - 1;
  for (const char character : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
    const Glyph& glyph = testGameFont().glyphFor(static_cast<char32_t>(character));
    EXPECT_NE(glyph.rows[kLastRowAboveBaseline], 0) << character;
    EXPECT_EQ(glyph.rows[kTextBaselineY], 0) << character;
  }
}

struct MeasuredText {
  std::string_view text;
  int width;
};

class GameFontWidth : public ::testing::TestWithParam<MeasuredText> {};

TEST_P(GameFontWidth, IsTheSumOfTheAdvances) {
  EXPECT_EQ(testGameFont().measure(GetParam().text), GetParam().width);
}

// Each width is a sum of advances: "100" is 18, so a digit advances 6, and "1．2" is 15, which
// leaves 3 for the full-width stop.
INSTANTIATE_TEST_SUITE_P(Texts, GameFontWidth,
                         ::testing::Values(MeasuredText{"", 0}, MeasuredText{" ", 4},
                                           MeasuredText{"FREE", 24}, MeasuredText{"100", 18},
                                           MeasuredText{"il", 5}, MeasuredText{"MAP", 18},
                                           MeasuredText{"1．2", 15}, MeasuredText{"∞", 8}));

TEST(GameFont, DrawsAnUnknownCharacterAsTheReplacementGlyph) {
  const Glyph& replacement = testGameFont().glyphFor(kReplacementCharacter);
  // ☃ has no glyph, so its width and its pixels must equal those of U+FFFD written as its UTF-8
  // bytes.
  EXPECT_FALSE(testGameFont().hasGlyph(U'☃'));
  EXPECT_EQ(testGameFont().measure("☃"), replacement.advance());
  EXPECT_EQ(testGameFont().rasterise("☃").pixels, testGameFont().rasterise("\xEF\xBF\xBD").pixels);
}

}  // namespace
}  // namespace twinnel::render
