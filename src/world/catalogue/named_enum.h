#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace twinnel::world {

template <typename Enum>
struct NamedValue {
  std::string_view name;
  Enum value;
};

// Every closed value set of the room descriptions is an enum with one name table: specialise
// EnumNames<E> with
//   static constexpr std::string_view kind;   // what a value is, for messages ("planet")
//   static constexpr std::array<NamedValue<E>, N> values;
// and, where the game has its own message for a value it does not know,
//   static constexpr std::string_view unknownMessage;
//   static constexpr bool unknownMessageEndsWithValue;
template <typename Enum>
struct EnumNames;

template <typename Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires {
  EnumNames<Enum>::kind;
  EnumNames<Enum>::values;
};

template <typename Enum>
concept HasUnknownMessage = NamedEnum<Enum> && requires {
  EnumNames<Enum>::unknownMessage;
  EnumNames<Enum>::unknownMessageEndsWithValue;
};

template <NamedEnum Enum>
constexpr const auto& allNamedValues() {
  return EnumNames<Enum>::values;
}

// Every value of the enum has a name, so the empty result never shows for a valid value.
template <NamedEnum Enum>
constexpr std::string_view nameOf(Enum value) {
  for (const auto& entry : EnumNames<Enum>::values) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

template <NamedEnum Enum>
constexpr std::optional<Enum> parseName(std::string_view name) {
  for (const auto& entry : EnumNames<Enum>::values) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace twinnel::world
