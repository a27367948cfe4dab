/*
 * Turns an item's value into the text and colours drawn at its right. Switches go through the
 * switch display, and a list of keys becomes one line of text.
 */
#include "app/menus/item_value_display.h"

#include "app/menus/switch_display.h"
#include "app/store/overloaded.h"

namespace twinnel::app::menus {

namespace {

ValueDisplay fromSwitch(SwitchDisplay display) {
  return {std::move(display.text), display.textColour, display.background, std::move(display.error)};
}

}  // namespace

ValueDisplay valueDisplayOf(const MenuItem& item) {
  return std::visit(
      overloaded{
          [](std::monostate) { return ValueDisplay{}; },
          [](const TextValue& value) { return ValueDisplay{value.text}; },
          [](const TwoStateValue& value) {
            return fromSwitch(twoStateSwitch(value.on, value.onLabel, value.offLabel));
          },
          [](const MultiStateValue& value) { return fromSwitch(multiStateSwitch(value.labels, value.value)); },
          [](const KeyListValue& value) {
            std::string text;
            // The labels are joined with single spaces, so {"W", "Up"} becomes "W Up". An empty
            // list leaves empty text, which draws no value.
            for (const std::string& label : value.labels) text += (text.empty() ? "" : " ") + label;
            return ValueDisplay{std::move(text), ColourRole::noticeKeys};
          },
      },
      item.value);
}

}  // namespace twinnel::app::menus
