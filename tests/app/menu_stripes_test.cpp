#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "app/menus/loading_stripes.h"
#include "render/colour/palettes.h"

// The loading stripes at chosen moments: bands that tile the screen, wobble and scroll in
// steps, and change colours every three seconds.

namespace twinnel::app::menus {
namespace {

using render::rgbHex;

constexpr double kScreenHeight = 192;
constexpr double kRepeat = 0.15 * kScreenHeight;

// Whether some band ends where a repeat ends, the pattern having scrolled down by `scroll`.
bool endsARepeatAfter(std::span<const StripeBand> bands, double scroll) {
  return std::ranges::any_of(bands, [scroll](const StripeBand& band) {
    const double past = std::fmod(std::fmod(band.y1 - scroll, kRepeat) + kRepeat, kRepeat);
    return band.y1 > 1 && std::min(past, kRepeat - past) < 1e-6;
  });
}

TEST(LoadingStripes, TileTheScreenInAlternatingColours) {
  for (const double time : {0.0, 125.0, 999.0, 2500.0, 7300.0}) {
    for (const MenuTheme theme : {MenuTheme::colourised, MenuTheme::uncolourised, MenuTheme::mirel}) {
      const StripeBands stripes = loadingStripes(time, kScreenHeight, theme);
      const auto bands = stripes.view();
      ASSERT_FALSE(bands.empty());
      EXPECT_DOUBLE_EQ(bands.front().y0, 0);
      EXPECT_DOUBLE_EQ(bands.back().y1, kScreenHeight);
      for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_LT(bands[i].y0, bands[i].y1);
        if (i == 0) continue;
        EXPECT_DOUBLE_EQ(bands[i].y0, bands[i - 1].y1) << "at " << time << " ms, band " << i;
        EXPECT_NE(bands[i].colour, bands[i - 1].colour) << "at " << time << " ms, band " << i;
      }
    }
  }
}

TEST(LoadingStripes, StartTheSecondWithTheFirstBoundaryUnwobbled) {
  // At t = 0 the first boundary's phase is 0, so it sits at 0.075 of a repeat; a repeat starts
  // at the top of the screen.
  const StripeBands stripes = loadingStripes(0, kScreenHeight, MenuTheme::colourised);
  const auto bands = stripes.view();
  const auto first = std::ranges::find_if(bands, [](const StripeBand& band) { return band.y0 == 0; });
  ASSERT_NE(first, bands.end());
  EXPECT_NEAR(first->y1, 0.075 * kRepeat, 1e-9);
  EXPECT_EQ(first->colour, rgbHex(0x072853));
}

TEST(LoadingStripes, ScrollDownOneRepeatASecondInSteps) {
  // Every band edge moves by a 24th of a repeat per step; between steps nothing moves.
  const auto at0 = loadingStripes(0, kScreenHeight, MenuTheme::colourised);
  const auto within = loadingStripes(40, kScreenHeight, MenuTheme::colourised);
  ASSERT_EQ(at0.count, within.count);
  for (std::size_t i = 0; i < at0.count; ++i) EXPECT_EQ(at0.bands[i].y1, within.bands[i].y1);
  // The last boundary does not wobble: repeats end a whole repeat apart, shifted by the scroll.
  EXPECT_TRUE(endsARepeatAfter(loadingStripes(1000.0 / 24, kScreenHeight, MenuTheme::colourised).view(),
                               kRepeat / 24));
  EXPECT_FALSE(endsARepeatAfter(loadingStripes(1000.0 / 24, kScreenHeight, MenuTheme::colourised).view(),
                                kRepeat / 20));
  // Uncolourised, a step is a 20th.
  EXPECT_TRUE(endsARepeatAfter(loadingStripes(1000.0 / 20, kScreenHeight, MenuTheme::uncolourised).view(),
                               kRepeat / 20));
}

TEST(LoadingStripes, CycleTheirColourPairsEveryThreeSeconds) {
  struct Case {
    double time;
    MenuTheme theme;
    render::Rgba oneOf;
  };
  for (const Case& c : {Case{0, MenuTheme::colourised, rgbHex(0x072853)},
                        Case{3000, MenuTheme::colourised, rgbHex(0x5b261b)},
                        Case{9000, MenuTheme::colourised, rgbHex(0x5f325c)},
                        Case{12000, MenuTheme::colourised, rgbHex(0x072853)},
                        Case{2999, MenuTheme::uncolourised, rgbHex(0xff0000)},
                        Case{3000, MenuTheme::uncolourised, rgbHex(0xffff00)},
                        Case{6000, MenuTheme::mirel, rgbHex(0x263b59)}}) {
    const StripeBands stripes = loadingStripes(c.time, kScreenHeight, c.theme);
    const auto bands = stripes.view();
    EXPECT_TRUE(std::ranges::any_of(bands, [&](const StripeBand& band) { return band.colour == c.oneOf; }))
        << "at " << c.time << " ms";
  }
}

}  // namespace
}  // namespace twinnel::app::menus
