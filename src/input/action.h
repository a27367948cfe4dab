#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The named actions all input is reduced to. Their order is fixed: every assignment holds an
// entry for each, and per-action state is kept in arrays indexed by it.

namespace twinnel::input {

enum class Action : std::uint8_t {
  jump,
  fire,
  carry,
  swop,
  swopZozo,
  swopViroz,
  hold,
  cycleSprites,
  toggleCrtFilter,
  cycleResolution,
  toggleShowFps,
  rotateCameraClockwise,
  rotateCameraAnticlockwise,
  menu_select,
  menu_openOrExit,
  menu_exit,
  map,
  away,
  towards,
  left,
  right,
  lookShift,
  lookUp,
  lookDown,
  lookLeft,
  lookRight,
  pageUp,
  pageDown,
  home,
  end,
};

inline constexpr std::size_t kActionCount = static_cast<std::size_t>(Action::end) + 1;

// The game's names, in action order; `swopZozo` and `swopViroz` are written with a dot.
inline constexpr std::array<std::string_view, kActionCount> kActionNames = {
    "jump",          "fire",
    "carry",         "swop",
    "swop.zozo",     "swop.viroz",
    "hold",          "cycleSprites",
    "toggleCrtFilter", "cycleResolution",
    "toggleShowFps", "rotateCameraClockwise",
    "rotateCameraAnticlockwise", "menu_select",
    "menu_openOrExit", "menu_exit",
    "map",           "away",
    "towards",       "left",
    "right",         "lookShift",
    "lookUp",        "lookDown",
    "lookLeft",      "lookRight",
    "pageUp",        "pageDown",
    "home",          "end",
};

constexpr std::size_t actionIndex(Action action) { return static_cast<std::size_t>(action); }

constexpr std::string_view actionName(Action action) { return kActionNames[actionIndex(action)]; }

constexpr std::optional<Action> actionFromName(std::string_view name) {
  for (std::size_t i = 0; i < kActionCount; ++i) {
    if (kActionNames[i] == name) return static_cast<Action>(i);
  }
  return std::nullopt;
}

// Every action, in order, for range-for loops.
inline constexpr std::array<Action, kActionCount> kAllActions = [] {
  std::array<Action, kActionCount> actions{};
  for (std::size_t i = 0; i < kActionCount; ++i) actions[i] = static_cast<Action>(i);
  return actions;
}();

}  // namespace twinnel::input
