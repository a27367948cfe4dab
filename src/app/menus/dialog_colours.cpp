/*
 * Resolves a colour role to a colour for a dialog look and a theme. Nine roles, border through
 * hint strong, come from a per-look table of themed colour names, with hint text optional. Every
 * other role comes from one table shared by all looks. dialogPalette runs every role through this
 * lookup, picks each name for the theme and turns it into an Rgba, then blanks the border colour
 * unless the look draws a plain border. Role names map to and from enum values by index, which is
 * how markdown layouts hand colours back as names.
 */
#include "app/menus/dialog_colours.h"

#include <string>

#include "world/error.h"

namespace twinnel::app::menus {

namespace {

// Indexed by the enumerator's value, so the order here must follow ColourRole's. Too many names
// fails to compile against kColourRoleCount.
constexpr std::array<std::string_view, kColourRoleCount> kRoleNames = {
    "border",
    "background",
    "text",
    "focussed",
    "disabled",
    "titleStrip",
    "pathPart",
    "pathSeparator",
    "pathHeading",
    "hintText",
    "hintEmphasis",
    "hintStrong",
    "hintHeading",
    "warning",
    "confirmation",
    "noticeStrip",
    "noticeTitle",
    "noticeWord",
    "noticeKeys",
    "switchOnText",
    "switchOnBackground",
    "switchOffText",
    "switchOffBackground",
    "switchState0Text",
    "switchState1Text",
    "switchState2Text",
    "switchState3Text",
    "switchState0Background",
    "switchState1Background",
    "switchState2Background",
    "switchState3Background",
    "switchInvalidText",
    "switchInvalidBackground",
};

// The colours that differ from look to look.
struct LookColours {
  // The look constants below fill these fields by position, so reordering them would swap colours
  // in every look.
  BorderKind border;
  ThemedColour borderColour;
  ThemedColour background;
  ThemedColour text;
  ThemedColour focussed;
  ThemedColour disabled;
  ThemedColour titleStrip;
  ThemedColour hintEmphasis;
  ThemedColour hintStrong;
  // Where hints are not in the dialog's text colour.
  std::optional<ThemedColour> hintText{};
};

// Each ThemedColour holds three colour names, one of which nameIn picks for the theme when
// dialogPalette builds a palette.
constexpr ThemedColour kTransparent{"transparent", "transparent", "transparent"};
constexpr ThemedColour kMenuText{"highlightBeige", "zxCyan", "mirelWarm3"};
constexpr ThemedColour kMenuFocussed{"white", "zxWhite", "mirelWarm1"};
constexpr ThemedColour kMenuDisabled{"midGrey", "zxWhiteDimmed", "mirelGrey2"};
constexpr ThemedColour kMenuEmphasis{"pastelBlue", "zxYellow", "mirelCool1"};
constexpr ThemedColour kMainBorder{"metallicBlueHalfbrite", "zxRed", "mirelCool4"};
constexpr ThemedColour kAboutBorder{"metallicBlue", "zxRed", "mirelCool3"};
constexpr ThemedColour kManualBackground{"highlightBeige", "zxCyanDimmed", "mirelCool1"};
constexpr ThemedColour kManualFocussed{"shadow", "zxBlack", "mirelBlack"};
constexpr ThemedColour kManualEmphasis{"moss", "zxBlue", "mirelCool2"};

// The background and title strip reuse the border colour, so frame, strip and border read as one
// surface.
constexpr LookColours kMainMenuLook{BorderKind::plain, kMainBorder, kMainBorder, kMenuText, kMenuFocussed,
                                    kMenuDisabled, kMainBorder, kMenuEmphasis, kMenuFocussed};
constexpr LookColours kAboutLook{BorderKind::plain, kAboutBorder, kAboutBorder, kMenuText, kMenuFocussed,
                                 kMenuDisabled, kAboutBorder, kMenuEmphasis, kMenuFocussed};
// No border and a transparent border colour. This is the one look that gives hints a colour of
// their own instead of the dialog's text colour.
constexpr LookColours kOptionsLook{BorderKind::none,
                                   kTransparent,
                                   {"white", "zxWhite", "mirelCool1"},
                                   {"metallicBlueHalfbrite", "zxBlue", "mirelCool3"},
                                   {"metallicBlue", "zxGreen", "mirelCool4"},
                                   {"midGrey", "zxYellow", "mirelGrey2"},
                                   {"lightGrey", "zxWhiteDimmed", "mirelGrey1"},
                                   {"moss", "zxCyan", "mirelCool2"},
                                   {"midRed", "zxRed", "mirelPink2"},
                                   ThemedColour{"lightGrey", "zxBlack", "mirelGrey3"}};
// The manual index and manual page looks differ only in their border and text colours.
constexpr LookColours kManualIndexLook{BorderKind::plain,
                                       {"midGrey", "zxCyan", "mirelCool2"},
                                       kManualBackground,
                                       {"redShadow", "zxWhite", "mirelCool4"},
                                       kManualFocussed,
                                       kMenuDisabled,
                                       kManualBackground,
                                       kManualEmphasis,
                                       kManualFocussed};
constexpr LookColours kManualPageLook{BorderKind::plain,
                                      {"midGrey", "zxWhiteDimmed", "mirelGrey2"},
                                      kManualBackground,
                                      {"shadow", "zxWhite", "mirelCool4"},
                                      kManualFocussed,
                                      kMenuDisabled,
                                      kManualBackground,
                                      kManualEmphasis,
                                      kManualFocussed};
// The game shows through a notice; only its text rows are on black.
constexpr LookColours kNoticeLook{BorderKind::none,
                                  kTransparent,
                                  kTransparent,
                                  {"zxWhiteDimmed", "zxWhiteDimmed", "mirelGrey1"},
                                  {"zxWhite", "zxWhite", "mirelWarm1"},
                                  kMenuDisabled,
                                  kTransparent,
                                  {"zxCyan", "zxCyan", "mirelCool1"},
                                  {"zxWhite", "zxWhite", "mirelWarm1"}};
// Drawn with loading stripes, so dialogPalette clears the border colour anyway.
constexpr LookColours kErrorLook{BorderKind::loadingStripes,
                                 kTransparent,
                                 {"white", "zxRed", "mirelWarm1"},
                                 {"redShadow", "zxBlack", "mirelCool4"},
                                 {"midRed", "zxYellow", "mirelPink2"},
                                 kMenuDisabled,
                                 {"white", "zxRed", "mirelWarm1"},
                                 {"metallicBlue", "zxBlue", "mirelCool3"},
                                 {"midRed", "zxWhite", "mirelPink2"}};
// The background and title strip share one colour, as in the main menu look.
constexpr LookColours kLevelEditorLook{BorderKind::plain,
                                       {"pureBlack", "zxBlack", "mirelBlack"},
                                       {"shadowHalfbrite", "zxBlack", "mirelGrey3"},
                                       {"lightGrey", "zxWhite", "mirelGrey1"},
                                       {"metallicBlue", "zxCyan", "mirelCool2"},
                                       kMenuDisabled,
                                       {"shadowHalfbrite", "zxBlack", "mirelGrey3"},
                                       {"pastelBlue", "zxCyan", "mirelCool2"},
                                       {"white", "zxWhite", "mirelWarm1"}};

// mainMenu breaks out to the shared return below. Having no default case lets the compiler flag a
// DialogLook left out of the switch.
const LookColours& lookColours(DialogLook look) {
  switch (look) {
    case DialogLook::about:
      return kAboutLook;
    case DialogLook::options:
      return kOptionsLook;
    case DialogLook::manualIndex:
      return kManualIndexLook;
    case DialogLook::manualPage:
      return kManualPageLook;
    case DialogLook::notice:
      return kNoticeLook;
    case DialogLook::error:
      return kErrorLook;
    case DialogLook::levelEditor:
      return kLevelEditorLook;
    case DialogLook::mainMenu:
      break;
  }
  return kMainMenuLook;
}

// The colours every look shares.
ThemedColour sharedColour(ColourRole role) {
  // Each role listed here has one colour for every look, and hintHeading shares pathHeading's. The
  // default gives transparent and is reached only by the nine look-specific roles, which
  // themedColour never passes here.
  switch (role) {
    case ColourRole::pathPart:
      return {"midGrey", "pureBlack", "mirelGrey3"};
    case ColourRole::pathSeparator:
      return {"midRed", "zxRedDimmed", "mirelPink2"};
    case ColourRole::pathHeading:
    case ColourRole::hintHeading:
      return {"midRed", "zxBlue", "mirelPink2"};
    case ColourRole::warning:
      return {"midRed", "zxYellow", "mirelPink2"};
    case ColourRole::confirmation:
      return {"metallicBlue", "zxBlue", "mirelCool3"};
    case ColourRole::noticeStrip:
      return {"pureBlack", "zxBlack", "mirelBlack"};
    case ColourRole::noticeTitle:
      return {"zxCyan", "zxCyan", "mirelCool1"};
    case ColourRole::noticeWord:
      return {"zxWhite", "zxWhite", "zxWhite"};
    case ColourRole::noticeKeys:
      return {"zxRed", "zxRed", "mirelPink2"};
    case ColourRole::switchOnText:
      return {"moss", "zxGreen", "mirelCool2"};
    case ColourRole::switchOnBackground:
      return {"shadowHalfbrite", "zxBlack", "mirelGrey3"};
    case ColourRole::switchOffText:
      return {"midRed", "zxRed", "mirelPink2"};
    case ColourRole::switchOffBackground:
      return {"redShadowHalfbrite", "zxBlack", "mirelGrey3"};
    case ColourRole::switchState0Text:
      return {"highlightBeige", "zxBlack", "mirelWarm2"};
    case ColourRole::switchState1Text:
      return {"pastelBlue", "zxBlack", "mirelCool2"};
    case ColourRole::switchState2Text:
      return {"pink", "zxBlack", "mirelPink1"};
    case ColourRole::switchState3Text:
      return {"midRed", "zxBlack", "mirelPink2"};
    case ColourRole::switchState0Background:
      return {"redShadowHalfbrite", "zxGreen", "mirelGrey3"};
    case ColourRole::switchState1Background:
      return {"metallicBlueHalfbrite", "zxBlue", "mirelCool4"};
    case ColourRole::switchState2Background:
      return {"pinkHalfbrite", "zxYellow", "mirelGrey3"};
    case ColourRole::switchState3Background:
      return {"redShadowHalfbrite", "zxRed", "mirelGrey3"};
    case ColourRole::switchInvalidText:
      return {"midRed", "zxRed", "mirelPink2"};
    case ColourRole::switchInvalidBackground:
      return {"white", "zxWhite", "mirelWarm1"};
    default:
      break;
  }
  return kTransparent;
}

}  // namespace

// Looks the name up by the role's numeric value, with no bounds check of its own.
std::string_view colourRoleName(ColourRole role) { return kRoleNames[static_cast<std::size_t>(role)]; }

// A linear, exact and case-sensitive scan, the inverse of colourRoleName. A name that is no role's
// gives nullopt, which the layout turns into hintText.
std::optional<ColourRole> colourRoleNamed(std::string_view name) {
  for (std::size_t i = 0; i < kColourRoleCount; ++i) {
    if (kRoleNames[i] == name) return static_cast<ColourRole>(i);
  }
  return std::nullopt;
}

// The nine roles held per look are read from the look's table, and every other role goes to
// sharedColour. For example, hintText in the about look has no value of its own and so returns
// kMenuText.
ThemedColour themedColour(DialogLook look, ColourRole role) {
  const LookColours& colours = lookColours(look);
  switch (role) {
    case ColourRole::border:
      return colours.borderColour;
    case ColourRole::background:
      return colours.background;
    case ColourRole::text:
      return colours.text;
    case ColourRole::focussed:
      return colours.focussed;
    case ColourRole::disabled:
      return colours.disabled;
    case ColourRole::titleStrip:
      return colours.titleStrip;
    case ColourRole::hintText:
      return colours.hintText.value_or(colours.text);
    case ColourRole::hintEmphasis:
      return colours.hintEmphasis;
    case ColourRole::hintStrong:
      return colours.hintStrong;
    default:
      return sharedColour(role);
  }
}

// Each role's index in colours is its enum value, so operator[] and this loop agree on slots.
DialogPalette dialogPalette(DialogLook look, MenuTheme theme, bool onlyMenu) {
  DialogPalette palette;
  palette.border = lookColours(look).border;
  // A manual page that is the only open menu drops the border the manual page look would give it.
  if (look == DialogLook::manualPage && onlyMenu) palette.border = BorderKind::none;
  for (std::size_t i = 0; i < kColourRoleCount; ++i) {
    palette.colours[i] = menuColour(nameIn(themedColour(look, static_cast<ColourRole>(i)), theme));
  }
  // For none and loadingStripes the border slot is reset to a default Rgba, whatever the look's
  // table says.
  if (palette.border != BorderKind::plain) palette.colours[static_cast<std::size_t>(ColourRole::border)] = {};
  return palette;
}

}  // namespace twinnel::app::menus
