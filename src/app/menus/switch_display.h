#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/menus/dialog_colours.h"

// How a switch shown as an item's value reads. Labels are padded so that the box keeps its width
// whatever the value, and the value's place in the box shows which one it is.

namespace twinnel::app::menus {

struct SwitchDisplay {
  std::string text;  // padded with spaces to the switch's width
  ColourRole textColour = ColourRole::text;
  ColourRole background = ColourRole::background;
  // Set when the value is none of the switch's; the caller logs it.
  std::optional<std::string> error{};
};

// "ON" or "OFF" in capitals, both as wide as the longer plus one: the on-label pushed to the
// right end and the off-label to the left, like a slide switch.
SwitchDisplay twoStateSwitch(bool on, std::string_view onLabel = "On", std::string_view offLabel = "Off");

// The label of `value` among `labels`, padded to the largest (length + position): the label at
// position i starts after i spaces and the last is right-aligned, so successive values step
// across the box. Colours follow the position modulo 4. A value not in the list shows as itself
// in the invalid colours, with an error beginning "SwitchN: value".
SwitchDisplay multiStateSwitch(std::span<const std::string> labels, std::string_view value);

// The value a click on a multi-state switch chooses: the one after `value`, wrapping round; the
// first when `value` is none of them.
std::string_view nextSwitchValue(std::span<const std::string> labels, std::string_view value);

}  // namespace twinnel::app::menus
