#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "render/text/bitmap_font_source.h"
#include "render/text/utf8_code_points.h"

namespace twinnel::render {
namespace {

BitmapFont loadGameFont() {
  std::ifstream file(TWINNEL_TEST_DATA "/../../assets/font/twinnel.glyphs", std::ios::binary);
  std::ostringstream source;
  source << file.rdbuf();
  return parseBitmapFont(source.str());
}

const BitmapFont& gameFont() {
  static const BitmapFont font = loadGameFont();
  return font;
}

// Symbols the game prints besides ASCII: HUD counters and buttons, the controls lists, menu and
// manual punctuation, and the Nordic key names.
constexpr std::u32string_view kPrintedSymbols =
    U"∞‘’★．§🛡⚡♨☰↺↻⬆⬇⬅➡↗↘↙↖🕹•—–…×·°ÅÄÖ";

TEST(GameFont, HasAGlyphForEveryPrintableAsciiCharacter) {
  for (char32_t character = 0x20; character <= 0x7E; ++character) {
    EXPECT_TRUE(gameFont().hasGlyph(character)) << "U+" << std::hex << static_cast<unsigned>(character);
  }
}

TEST(GameFont, HasAGlyphForEverySymbolTheGamePrints) {
  for (const char32_t symbol : kPrintedSymbols) {
    EXPECT_TRUE(gameFont().hasGlyph(symbol)) << "U+" << std::hex << static_cast<unsigned>(symbol);
  }
}

TEST(GameFont, InksEveryVisibleCharacter) {
  const auto inked = [](const Glyph& glyph) {
    for (const std::uint16_t row : glyph.rows) {
      if (row != 0) return true;
    }
    return false;
  };
  for (char32_t character = 0x21; character <= 0x7E; ++character) {
    EXPECT_TRUE(inked(gameFont().glyphFor(character))) << static_cast<char>(character);
  }
  for (const char32_t symbol : kPrintedSymbols) EXPECT_TRUE(inked(gameFont().glyphFor(symbol)));
}

// Counters are centred, so a changing number must not change its width.
TEST(GameFont, GivesAllDigitsOneAdvance) {
  for (char32_t digit = U'1'; digit <= U'9'; ++digit) {
    EXPECT_EQ(gameFont().glyphFor(digit).advance(), gameFont().glyphFor(U'0').advance());
  }
}

TEST(GameFont, StandsCapitalsAndDigitsOnTheBaseline) {
  constexpr int kLastRowAboveBaseline = kTextBaselineY - 1;
  for (const char character : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
    const Glyph& glyph = gameFont().glyphFor(static_cast<char32_t>(character));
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
  EXPECT_EQ(gameFont().measure(GetParam().text), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Texts, GameFontWidth,
                         ::testing::Values(MeasuredText{"", 0}, MeasuredText{" ", 4},
                                           MeasuredText{"FREE", 24}, MeasuredText{"100", 18},
                                           MeasuredText{"il", 5}, MeasuredText{"MAP", 18},
                                           MeasuredText{"1．2", 15}, MeasuredText{"∞", 8}));

TEST(GameFont, DrawsAnUnknownCharacterAsTheReplacementGlyph) {
  const Glyph& replacement = gameFont().glyphFor(kReplacementCharacter);
  EXPECT_FALSE(gameFont().hasGlyph(U'☃'));
  EXPECT_EQ(gameFont().measure("☃"), replacement.advance());
  EXPECT_EQ(gameFont().rasterise("☃").pixels, gameFont().rasterise("\xEF\xBF\xBD").pixels);
}

}  // namespace
}  // namespace twinnel::render
