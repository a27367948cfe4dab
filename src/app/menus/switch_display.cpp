/*
 * Turns switch values into padded display text plus colour roles, and steps a multi-state switch
 * to its next value. Widths count code points rather than bytes. Two-state labels are upper-cased
 * first. padded puts a given number of spaces before a label, then fills to the width, so each
 * value's offset in the box shows which state it is.
 */
#include "app/menus/switch_display.h"

#include <algorithm>
#include <cctype>

#include "render/text/utf8_code_points.h"

namespace twinnel::app::menus {

namespace {

// Labels are padded by characters, not bytes, so that "Å" counts once.
std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  render::forEachCodePoint(text, [&count](char32_t) { ++count; });
  return count;
}

std::string upperCase(std::string_view text) {
  std::string upper(text);
  // The conversion works byte by byte, so only single-byte characters can change case.
  std::ranges::transform(upper, upper.begin(),
                         [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  return upper;
}

std::string padded(std::string_view label, std::size_t before, std::size_t width) {
  std::string text(before, ' ');
  text += label;
  const std::size_t length = before + characterCount(label);
  // A label already at or beyond the width gets no trailing spaces, and nothing is cut.
  if (length < width) text.append(width - length, ' ');
  return text;
}

ColourRole stateRole(ColourRole first, std::size_t position) {
  // This relies on the roles for states 0 to 3 following `first` consecutively in ColourRole. For
  // example, position 5 gives first + 1.
  return static_cast<ColourRole>(static_cast<std::size_t>(first) + position % 4);
}

}  // namespace

SwitchDisplay twoStateSwitch(bool on, std::string_view onLabel, std::string_view offLabel) {
  const std::string onText = upperCase(onLabel);
  const std::string offText = upperCase(offLabel);
  // For "ON" and "OFF" the width is 4: on reads "  ON" and off reads "OFF ".
  const std::size_t width = std::max(characterCount(onText), characterCount(offText)) + 1;
  if (on) {
    return {padded(onText, width - characterCount(onText), width), ColourRole::switchOnText,
            ColourRole::switchOnBackground};
  }
  return {padded(offText, 0, width), ColourRole::switchOffText, ColourRole::switchOffBackground};
}

SwitchDisplay multiStateSwitch(std::span<const std::string> labels, std::string_view value) {
  const auto found = std::ranges::find(labels, value);
  if (found == labels.end()) {
    std::string error = "SwitchN: value \"" + std::string(value) + "\" is not one of:";
    for (const std::string& label : labels) error += " \"" + std::string(label) + "\"";
    return {std::string(value), ColourRole::switchInvalidText, ColourRole::switchInvalidBackground, std::move(error)};
  }
  std::size_t width = 0;
  for (std::size_t position = 0; position < labels.size(); ++position) {
    // For "Low", "Mid", "High" the width is max(3 + 0, 3 + 1, 4 + 2) = 6. "Mid" then reads " Mid
    // " and the last, "High", is right-aligned as "  High".
    width = std::max(width, characterCount(labels[position]) + position);
  }
  const auto position = static_cast<std::size_t>(found - labels.begin());
  const bool last = position + 1 == labels.size();
  const std::size_t before = last ? width - characterCount(value) : position;
  return {padded(value, before, width), stateRole(ColourRole::switchState0Text, position),
          stateRole(ColourRole::switchState0Background, position)};
}

std::string_view nextSwitchValue(std::span<const std::string> labels, std::string_view value) {
  if (labels.empty()) return value;
  const auto found = std::ranges::find(labels, value);
  // Both the last value and an unknown value wrap to the first label.
  if (found == labels.end() || found + 1 == labels.end()) return labels.front();
  return *(found + 1);
}

}  // namespace twinnel::app::menus
