/*
 * Checks how markdownThemeFor picks a theme from a skin option and its uncolourised flag, and
 * which palette colour names and two-tone setting markdownStyleFor gives each theme.
 */
#include "app/markdown/markdown_style.h"

#include <gtest/gtest.h>

namespace twinnel::app::markdown {
namespace {

TEST(MarkdownTheme, FollowsTheSkin) {
  EXPECT_EQ(markdownThemeFor({"Korvel", false}), MarkdownTheme::colourised);
  // Korvel with the uncolourised flag set gives the uncolourised theme.
  EXPECT_EQ(markdownThemeFor({"Korvel", true}), MarkdownTheme::uncolourised);
  EXPECT_EQ(markdownThemeFor({"Mirel", false}), MarkdownTheme::mirel);
  // An option with no theme of its own, such as Debug, falls back to colourised.
  EXPECT_EQ(markdownThemeFor({"Debug", false}), MarkdownTheme::colourised);
}

// One theme's expected colour names and two-tone flag: one row of the table below.
struct ThemeColours {
  MarkdownTheme theme;
  const char* heading;
  const char* bullet;
  const char* quote;
  const char* strong;
  const char* emphasis;
  const char* rule;
  const char* codeBackground;
  bool twoTone;
};

TEST(MarkdownThemeColours, NameTheThemesPaletteColours) {
  const ThemeColours themes[] = {
      {MarkdownTheme::colourised, "metallicBlue", "metallicBlue", "moss", "midRed", "moss", "metallicBlue", "shadow",
       false},
      {MarkdownTheme::uncolourised, "zxBlue", "zxYellow", "zxBlue", "zxRed", "zxBlue", "zxWhite", "zxBlack", true},
      {MarkdownTheme::mirel, "mirelCool3", "mirelWarm3", "mirelCool2", "mirelPink2", "mirelCool2", "mirelCool3",
       "mirelGrey3", false},
  };
  for (const ThemeColours& expected : themes) {
    // Heading colours differ between themes, so they label the failing row.
    SCOPED_TRACE(expected.heading);
    const MarkdownStyle style = markdownStyleFor(expected.theme);
    EXPECT_EQ(style.heading, expected.heading);
    EXPECT_EQ(style.bullet, expected.bullet);
    EXPECT_EQ(style.quote, expected.quote);
    EXPECT_EQ(style.strong, expected.strong);
    EXPECT_EQ(style.emphasis, expected.emphasis);
    EXPECT_EQ(style.rule, expected.rule);
    EXPECT_EQ(style.codeBackground, expected.codeBackground);
    EXPECT_EQ(style.twoToneSprites, expected.twoTone);
  }
}

}  // namespace
}  // namespace twinnel::app::markdown
