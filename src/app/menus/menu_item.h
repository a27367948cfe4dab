#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/menus/dialog_colours.h"
#include "app/store/actions.h"

// The building block of every dialog: one line the player can focus and select.

namespace twinnel::app::menus {

// What selecting an item leads to.
struct OpenLink {
  std::string href;  // opened in the system browser
};
struct OpenMenu {
  std::string menuId;  // pushed over the current menu
  nlohmann::json menuParam = nlohmann::json::object();
};
struct DispatchActions {
  std::vector<Action> actions;  // in order
};
// What only the host can do.
enum class HostRequest : std::uint8_t {
  armExit,          // the first selection of Exit: it now reads "Again to exit"
  exitProgram,      // save, flush and quit
  copyErrorReport,  // to the clipboard
};
using ItemTarget = std::variant<std::monostate, OpenLink, OpenMenu, DispatchActions, HostRequest>;

// What an item shows at its right.
struct TextValue {
  std::string text;
};
struct TwoStateValue {
  bool on = false;
  std::string onLabel = "On";
  std::string offLabel = "Off";
};
struct MultiStateValue {
  std::vector<std::string> labels;
  std::string value;
};
// Labels of the keys and buttons assigned to an action, as the caller writes them.
struct KeyListValue {
  std::vector<std::string> labels;
};
using ValueElement = std::variant<std::monostate, TextValue, TwoStateValue, MultiStateValue, KeyListValue>;

// The private-use glyphs drawn before items: unfocused, focused, and focused Back.
inline constexpr std::string_view kLeaderGlyph = "\xEE\x80\xA0";
inline constexpr std::string_view kFocussedLeaderGlyph = "\xEE\x80\xA1";
inline constexpr std::string_view kBackLeaderGlyph = "\xEE\x80\xA2";

inline constexpr std::string_view kBackItemId = "back";

struct MenuItem {
  std::string id;  // unique within its dialog
  std::string label;
  ValueElement value{};
  // Text drawn in the leader column instead of the glyphs.
  std::optional<std::string> leader{};
  // A sprite drawn in the leader column instead, and the one shown while focused.
  std::optional<std::string> leaderSprite{};
  std::optional<std::string> focussedLeaderSprite{};
  std::string hint{};  // markdown; empty for none
  bool hidden = false;
  bool disabled = false;
  bool doubleHeight = false;
  bool doubleHeightWhenFocussed = false;
  bool verticalAlignItemsCentre = false;
  // A colour of its own for the label while not focused.
  std::optional<ColourRole> labelColour{};
  ItemTarget target{};
};

// The Back item of a title bar: it pops the menu.
MenuItem backItem();
// The Back item full-screen notices hold out of sight, so that a select tap closes them.
MenuItem hiddenBackItem();

}  // namespace twinnel::app::menus
