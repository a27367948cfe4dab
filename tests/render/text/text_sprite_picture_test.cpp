/*
 * Checks textSpritePicture, which turns text into an image plus offsets that place the image
 * around a point. A tiny font whose full stop inks one pixel just above the baseline makes every
 * pixel position predictable. The tests cover size and offsets under each TextStyle, the black
 * outline on four sides, scaling before outlining, output without an outline, ink that reaches the
 * area's bottom edge, and empty text.
 */
#include "render/text/text_sprite_picture.h"

#include <string>

#include <gtest/gtest.h>

#include "render/text/bitmap_font_source.h"

namespace twinnel::render {
namespace {

// Ink is opaque white and the outline is opaque black; every other pixel stays fully clear.
constexpr Rgba kInk{255, 255, 255, 255};
constexpr Rgba kOutline{0, 0, 0, 255};

// A replacement box and a full stop: one pixel on the row just above the baseline.
const BitmapFont& stopFont() {
  static const BitmapFont font = parseBitmapFont(
      "glyph U+FFFD\n#\n#\n#\n#\n#\n#\n#\n#\n#\n"
      "glyph .\n.\n.\n.\n.\n.\n.\n.\n#\n.\n");
  return font;
}

struct Placement {
  std::string_view name;
  TextStyle style;
  int width;
  int height;
  double offsetX;
  double offsetY;
};

class TextSpritePlacement : public ::testing::TestWithParam<Placement> {};

// The text "." is 2 pixels wide; the area runs from (−1, −1) to (3 × x scale, 9 × y scale).
TEST_P(TextSpritePlacement, CentresTheAreaOnXWithTheBaselineOnY) {
  // The outline flag does not change the size. Plain and DoubleWidth both keep the margin, and
  // offsetX is minus half the width: 4 gives −2 and 7 gives −3.5. offsetY reaches the image row
  // under the ink, 9 plain and 17 doubled.
  const Placement& expected = GetParam();
  const TextSpritePicture sprite = textSpritePicture(stopFont(), ".", expected.style);
  EXPECT_EQ(sprite.image.width, expected.width);
  EXPECT_EQ(sprite.image.height, expected.height);
  EXPECT_EQ(sprite.offsetX, expected.offsetX);
  EXPECT_EQ(sprite.offsetY, expected.offsetY);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, TextSpritePlacement,
    ::testing::Values(Placement{"Plain", {false, false, true}, 4, 10, -2, -9},
                      Placement{"DoubleWidth", {true, false, false}, 7, 10, -3.5, -9},
                      Placement{"DoubleHeight", {false, true, true}, 4, 19, -2, -17},
                      Placement{"DoubleBoth", {true, true, false}, 7, 19, -3.5, -17}),
    [](const ::testing::TestParamInfo<Placement>& testCase) { return std::string(testCase.param.name); });

TEST(TextSpritePicture, OutlinesInkOnItsFourSidesOnly) {
  const RgbaImage& image = textSpritePicture(stopFont(), ".", {false, false, true}).image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Glyph row 7, column 0 moves by the one-pixel margin to (1, 8); the rim covers only the
      // four side neighbours, so the corners stay clear.
      const bool ink = x == 1 && y == 8;
      const bool rim = (y == 8 && (x == 0 || x == 2)) || (x == 1 && (y == 7 || y == 9));
      EXPECT_EQ(image.at(x, y), ink ? kInk : rim ? kOutline : Rgba{}) << x << ", " << y;
    }
  }
}

TEST(TextSpritePicture, ScalesInkBeforeOutliningItOnePixelWide) {
  // With both scales doubled, the ink covers columns 1–2 and rows 15–16. The rim is one pixel wide
  // around that block, so (4, 15), two pixels out, and the diagonal (0, 14) stay clear.
  const RgbaImage& image = textSpritePicture(stopFont(), ".", {true, true, true}).image;
  EXPECT_EQ(image.at(1, 15), kInk);
  EXPECT_EQ(image.at(2, 16), kInk);
  EXPECT_EQ(image.at(3, 15), kOutline);
  EXPECT_EQ(image.at(1, 14), kOutline);
  EXPECT_EQ(image.at(4, 15), Rgba{});
  EXPECT_EQ(image.at(0, 14), Rgba{});
}

TEST(TextSpritePicture, LeavesInkUnoutlinedWithoutTheOutlineFlag) {
  // An empty style sets every flag false: no outline and no doubling.
  const RgbaImage& image = textSpritePicture(stopFont(), ".", {}).image;
  EXPECT_EQ(image.at(1, 8), kInk);
  EXPECT_EQ(image.at(0, 8), Rgba{});
  EXPECT_EQ(image.at(1, 7), Rgba{});
}

TEST(TextSpritePicture, EndsTheAreaAtTheDescenderRowSoItsRimIsCut) {
  // The replacement box inks all nine glyph rows, down to the descender row.
  const RgbaImage& image = textSpritePicture(stopFont(), "?", {false, false, true}).image;
  // Glyph row 8 lands on image row 9, the last row, so the rim below it would fall outside the
  // area, while the rim above the top row, at row 0, is drawn.
  ASSERT_EQ(image.height, 10);
  EXPECT_EQ(image.at(1, 0), kOutline);
  EXPECT_EQ(image.at(1, 9), kInk);
}

TEST(TextSpritePicture, GivesEmptyTextAnEmptyAreaOfTheSameShape) {
  const TextSpritePicture sprite = textSpritePicture(stopFont(), "", {true, true, true});
  // The empty text still gets the margin: (0 + 1) × 2 + 1 = 3 columns and 9 × 2 + 1 = 19 rows,
  // with every RGBA byte zero.
  EXPECT_EQ(sprite.image.width, 3);
  EXPECT_EQ(sprite.image.height, 19);
  EXPECT_EQ(sprite.offsetX, -1.5);
  EXPECT_EQ(sprite.image.pixels, std::vector<std::uint8_t>(3 * 19 * 4, 0));
}

}  // namespace
}  // namespace twinnel::render
