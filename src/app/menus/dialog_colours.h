#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/menus/menu_theme.h"
#include "render/image/rgba_image.h"

// What each part of a dialog is drawn in. Layouts name a role; the dialog's look and the theme
// turn it into a colour, so a change of skin needs no new layout.

namespace twinnel::app::menus {

enum class ColourRole : std::uint8_t {
  // The dialog's own colours.
  border,
  background,
  text,
  focussed,
  disabled,
  titleStrip,
  // Title bars.
  pathPart,
  pathSeparator,
  pathHeading,
  // Hints written in markdown.
  hintText,
  hintEmphasis,
  hintStrong,
  hintHeading,
  // Single items and lines that stand out.
  warning,
  confirmation,
  noticeStrip,
  noticeTitle,
  noticeWord,
  noticeKeys,
  // Two-state switches.
  switchOnText,
  switchOnBackground,
  switchOffText,
  switchOffBackground,
  // Multi-state switches, by position modulo 4.
  switchState0Text,
  switchState1Text,
  switchState2Text,
  switchState3Text,
  switchState0Background,
  switchState1Background,
  switchState2Background,
  switchState3Background,
  // A switch showing a value outside its list.
  switchInvalidText,
  switchInvalidBackground,
};

inline constexpr std::size_t kColourRoleCount = static_cast<std::size_t>(ColourRole::switchInvalidBackground) + 1;

// The role's name as written in code, as tests and logs show it.
std::string_view colourRoleName(ColourRole role);
std::optional<ColourRole> colourRoleNamed(std::string_view name);

// The families of dialogs that share colours.
enum class DialogLook : std::uint8_t {
  mainMenu,  // main menu, which game, unknown dialogs
  about,
  options,
  manualIndex,
  manualPage,
  notice,  // PAUSED and other notices over the running game
  error,
  levelEditor,
};

// What lies around a dialog.
enum class BorderKind : std::uint8_t { none, plain, loadingStripes };

// Every role's colour for one look in one theme.
struct DialogPalette {
  std::array<render::Rgba, kColourRoleCount> colours{};
  BorderKind border = BorderKind::plain;

  render::Rgba operator[](ColourRole role) const { return colours[static_cast<std::size_t>(role)]; }
};

// `onlyMenu`: a manual page or inline text that is the only open menu has no border.
DialogPalette dialogPalette(DialogLook look, MenuTheme theme, bool onlyMenu = false);

// The names behind a role, for tests and for anything drawn outside a dialog.
ThemedColour themedColour(DialogLook look, ColourRole role);

}  // namespace twinnel::app::menus
