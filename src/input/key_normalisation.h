#pragma once

#include <optional>
#include <string_view>

#include "input/key.h"

namespace twinnel::input {

// A key event as a keyboard reports it: the key's value ("a", "Enter", "ArrowUp", "§"), whether
// it sits on the numeric keypad, and whether it is an auto-repeat.
struct RawKeyEvent {
  std::string_view key;
  bool onNumpad = false;
  bool repeat = false;
};

// The normalised key, or none for a repeat or a key outside the recognised set. A one-character
// value is upper-cased (letters of Latin-1 included, so `å` gives `Å`); keypad keys other than
// the arrows take the "Numpad" prefix.
std::optional<Key> normaliseKey(const RawKeyEvent& event);

}  // namespace twinnel::input
