#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// A key is one of the fixed set of normalised key names, held as its index in that set so that
// key state can live in small fixed arrays. Names are UTF-8 (`Å`, `§`); Space is " ".

namespace twinnel::input {

struct Key {
  std::uint8_t index = 0;
  friend bool operator==(Key, Key) = default;
};

// Every recognised name, in a fixed order.
std::span<const std::string_view> keyNames();

std::string_view keyName(Key key);

// None for a name outside the set.
std::optional<Key> keyFromName(std::string_view name);

// For tables written in code, where an unknown name is a programming error: throws.
Key keyNamed(std::string_view name);

}  // namespace twinnel::input
