/*
 * Holds the fixed table of recognised key names. A Key is its position in that table, so a name is
 * found by index and a Key by a linear search. Changing the order changes what every in-memory Key
 * means, although JSON stores keys by name. Unknown names give none from keyFromName or an Error
 * from keyNamed.
 */
#include "input/key.h"

#include <array>
#include <string>

#include "world/error.h"

namespace twinnel::input {

namespace {

constexpr std::array kNames = std::to_array<std::string_view>({
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "Å", "Ä", "Ö",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "!", "@", "#", "$", "%", "^", "&", "*", "(", ")", "-", "_", "=", "+", "[", "]", "{", "}", ";",
    ":", "'", "\"", ",", ".", "/", "<", ">", "?", "\\", "|", "~", "§", "`",
    " ",
    "Enter", "Shift", "Control", "Alt", "Meta", "Tab", "Backspace", "Delete", "Escape",
    "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "PageUp", "PageDown", "Home", "End",
    "Numpad0", "Numpad1", "Numpad2", "Numpad3", "Numpad4", "Numpad5", "Numpad6", "Numpad7",
    "Numpad8", "Numpad9", "Numpad+", "Numpad-", "Numpad*", "Numpad/", "Numpad.", "NumpadEnter",
    "Numpad=",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
});

// Key::index is a uint8_t, so the table may hold at most 256 names and the cast in keyFromName
// always fits.
static_assert(kNames.size() <= 256, "a key index is one byte");

}  // namespace

std::span<const std::string_view> keyNames() { return kNames; }

// at throws std::out_of_range for an index past the end of the table.
std::string_view keyName(Key key) { return kNames.at(key.index); }

std::optional<Key> keyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return Key{static_cast<std::uint8_t>(i)};
  }
  return std::nullopt;
}

Key keyNamed(std::string_view name) {
  if (const auto key = keyFromName(name)) return *key;
  // The message carries the name, for example "unrecognised key F13".
  throw Error("unrecognised key " + std::string(name));
}

}  // namespace twinnel::input
