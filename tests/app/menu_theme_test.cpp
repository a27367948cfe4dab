/*
 * Tests for the menu colour names in each of three naming schemes, the choice of theme from the
 * skin, and the palette that each dialog look gets in each theme. menuColour resolves a single
 * name and throws Error for unknown ones. dialogPalette maps a look and theme to colours indexed
 * by ColourRole, plus a border kind. colourRoleName and colourRoleNamed translate roles to and
 * from text.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/menus/dialog_colours.h"
#include "render/colour/palettes.h"
#include "world/error.h"

// The three colour themes of the dialogs and the names their tables are written in.

namespace twinnel::app::menus {
namespace {

using render::rgbHex;

TEST(MenuColourNames, ResolveInEachNaming) {
  struct Case {
    std::string_view name;
    render::Rgba colour;
  };
  // The cases cover plain, "zx" and "mirel" names. Different names may give the same colour, as
  // the three blacks do.
  for (const Case& c : {Case{"metallicBlueHalfbrite", rgbHex(0x072853)}, Case{"whiteHalfbrite", rgbHex(0x666666)},
                        Case{"pureBlack", rgbHex(0x000000)}, Case{"highlightBeige", rgbHex(0xFFD097)},
                        Case{"zxRed", rgbHex(0xff0000)}, Case{"zxWhiteDimmed", rgbHex(0xbbbbbb)},
                        Case{"zxCyanDimmed", rgbHex(0x00bbbb)}, Case{"zxBlack", rgbHex(0x000000)},
                        Case{"mirelCool4", rgbHex(0x003060)}, Case{"mirelWarm1", rgbHex(0xFFFFA0)},
                        Case{"mirelBlack", rgbHex(0x000000)}}) {
    EXPECT_EQ(menuColour(c.name), c.colour) << c.name;
  }
  // "transparent" resolves to a colour whose alpha is 0.
  EXPECT_EQ(menuColour("transparent").a, 0);
  // A known prefix is not enough: names outside the tables must throw.
  EXPECT_THROW((void)menuColour("zxOrange"), Error);
  EXPECT_THROW((void)menuColour("mirelCool9"), Error);
}

TEST(MenuThemes, FollowTheSkin) {
  // The bool in the skin argument turns the Korvel case uncolourised. A skin not named otherwise,
  // such as Debug, falls back to colourised.
  EXPECT_EQ(menuThemeFor({"Korvel", false}), MenuTheme::colourised);
  EXPECT_EQ(menuThemeFor({"Korvel", true}), MenuTheme::uncolourised);
  EXPECT_EQ(menuThemeFor({"Mirel", false}), MenuTheme::mirel);
  EXPECT_EQ(menuThemeFor({"Debug", false}), MenuTheme::colourised);
}

constexpr std::array kLooks = {DialogLook::mainMenu, DialogLook::about,  DialogLook::options,
                               DialogLook::manualIndex, DialogLook::manualPage, DialogLook::notice,
                               DialogLook::error,    DialogLook::levelEditor};
constexpr std::array kThemes = {MenuTheme::colourised, MenuTheme::uncolourised, MenuTheme::mirel};

TEST(MenuThemes, NameAColourForEveryRoleOfEveryLook) {
  for (const DialogLook look : kLooks) {
    for (const MenuTheme theme : kThemes) {
      // Look and theme are printed as ints so a failing pair can be identified.
      EXPECT_NO_THROW((void)dialogPalette(look, theme)) << static_cast<int>(look) << " " << static_cast<int>(theme);
    }
  }
}

TEST(MenuThemes, GiveEachDialogItsColours) {
  const DialogPalette mainSpeccy = dialogPalette(DialogLook::mainMenu, MenuTheme::uncolourised);
  EXPECT_EQ(mainSpeccy[ColourRole::border], rgbHex(0xff0000));
  EXPECT_EQ(mainSpeccy[ColourRole::text], rgbHex(0x00ffff));
  const DialogPalette aboutKorvel = dialogPalette(DialogLook::about, MenuTheme::colourised);
  EXPECT_EQ(aboutKorvel[ColourRole::background], rgbHex(0x1366D0));
  const DialogPalette editorMirel = dialogPalette(DialogLook::levelEditor, MenuTheme::mirel);
  EXPECT_EQ(editorMirel[ColourRole::focussed], menuColour("mirelCool2"));
  const DialogPalette pausedKorvel = dialogPalette(DialogLook::notice, MenuTheme::colourised);
  // The notice look has no border and a background with alpha 0.
  EXPECT_EQ(pausedKorvel.border, BorderKind::none);
  EXPECT_EQ(pausedKorvel[ColourRole::background].a, 0);
  EXPECT_EQ(pausedKorvel[ColourRole::noticeTitle], rgbHex(0x00ffff));
  EXPECT_EQ(dialogPalette(DialogLook::options, MenuTheme::colourised).border, BorderKind::none);
  EXPECT_EQ(dialogPalette(DialogLook::manualPage, MenuTheme::colourised).border, BorderKind::plain);
  // The third argument turns the manual page's plain border into none.
  EXPECT_EQ(dialogPalette(DialogLook::manualPage, MenuTheme::colourised, true).border, BorderKind::none);
}

TEST(MenuColourRoles, AreNamedBothWays) {
  // Every role from 0 to kColourRoleCount - 1 must survive a trip through its name. An unknown
  // name yields no value rather than throwing.
  for (std::size_t i = 0; i < kColourRoleCount; ++i) {
    const auto role = static_cast<ColourRole>(i);
    EXPECT_EQ(colourRoleNamed(colourRoleName(role)), role);
  }
  EXPECT_FALSE(colourRoleNamed("chartreuse").has_value());
}

}  // namespace
}  // namespace twinnel::app::menus
