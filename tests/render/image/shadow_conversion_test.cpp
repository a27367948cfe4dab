/*
 * Checks convertShadowRectangles, which makes each pixel inside the given ImageRects black and
 * lowers its alpha by its red. A pixel covered twice, whether by a repeated or an overlapping
 * rectangle, ends as if converted once. If any rectangle leaves the image, the function throws
 * Error without touching any pixel.
 */
#include "render/image/shadow_conversion.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/error.h"

namespace twinnel::render {
namespace {

struct ShadowPixel {
  std::string_view name;
  Rgba source;
  std::uint8_t alpha;
};

class ShadowConversion : public ::testing::TestWithParam<ShadowPixel> {};

TEST_P(ShadowConversion, TurnsRedIntoTransparencyOfBlack) {
  RgbaImage image(1, 1);
  image.set(0, 0, GetParam().source);
  const std::vector<ImageRect> rectangles{{0, 0, 1, 1}};
  convertShadowRectangles(image, rectangles);
  EXPECT_EQ(image.at(0, 0), (Rgba{0, 0, 0, GetParam().alpha}));
}

// The expected alphas fit alpha × (255 − red) / 255 rounded to nearest: red 128 gives 255 × 127 /
// 255 = 127, red 127 gives 128, and red 128 on alpha 200 gives 200 × 127 / 255 = 99.6, so 100.
INSTANTIATE_TEST_SUITE_P(
    Pixels, ShadowConversion,
    ::testing::Values(ShadowPixel{"NoRedKeepsAlpha", {0, 90, 200, 255}, 255},
                      ShadowPixel{"NoRedKeepsPartialAlpha", {0, 0, 0, 77}, 77},
                      ShadowPixel{"FullRedIsTransparent", {255, 0, 0, 255}, 0},
                      ShadowPixel{"RedJustOverHalf", {128, 0, 0, 255}, 127},
                      ShadowPixel{"RedJustUnderHalf", {127, 0, 0, 255}, 128},
                      ShadowPixel{"HalfRedOnHalfAlpha", {128, 0, 0, 200}, 100},
                      ShadowPixel{"TransparentStaysTransparent", {0, 0, 0, 0}, 0}),
    [](const ::testing::TestParamInfo<ShadowPixel>& testCase) { return std::string(testCase.param.name); });

TEST(ShadowRectangles, ConvertARectangleListedTwiceOnce) {
  RgbaImage image(3, 1);
  for (int x = 0; x < 3; ++x) image.set(x, 0, {128, 0, 0, 255});
  const std::vector<ImageRect> rectangles{{0, 0, 2, 1}, {0, 0, 2, 1}};
  convertShadowRectangles(image, rectangles);
  EXPECT_EQ(image.at(0, 0), (Rgba{0, 0, 0, 127}));
  EXPECT_EQ(image.at(1, 0), (Rgba{0, 0, 0, 127}));
  EXPECT_EQ(image.at(2, 0), (Rgba{128, 0, 0, 255}));
}

// The rectangles cover x 0–1 and x 1–2, so all three pixels are converted and pixel 1 lies in
// both.
TEST(ShadowRectangles, ConvertOverlappingRectanglesAsIfOnce) {
  RgbaImage image(3, 1);
  for (int x = 0; x < 3; ++x) image.set(x, 0, {128, 0, 0, 255});
  const std::vector<ImageRect> rectangles{{0, 0, 2, 1}, {1, 0, 2, 1}};
  convertShadowRectangles(image, rectangles);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(image.at(x, 0), (Rgba{0, 0, 0, 127})) << x;
}

TEST(ShadowRectangles, RefuseARectangleOutsideThePictureAndChangeNothing) {
  RgbaImage image(4, 4);
  image.set(0, 0, {255, 0, 0, 255});
  // The second rectangle spans rows 3 and 4 of a 4-row image. The first, valid one must still
  // leave pixel (0, 0) red, so every rectangle is checked before any pixel changes.
  const std::vector<ImageRect> rectangles{{0, 0, 1, 1}, {2, 3, 2, 2}};
  EXPECT_THROW(convertShadowRectangles(image, rectangles), Error);
  EXPECT_EQ(image.at(0, 0), (Rgba{255, 0, 0, 255}));
}

}  // namespace
}  // namespace twinnel::render
