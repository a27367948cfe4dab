#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world/catalogue/named_enum.h"

namespace twinnel::world {

// The characters the player may control: the two playables and the pair joined together.
enum class CharacterName : std::uint8_t { zozo, viroz, twinnel };

template <>
struct EnumNames<CharacterName> {
  static constexpr std::string_view kind = "character name";
  static constexpr std::array<NamedValue<CharacterName>, 3> values{{
      {"zozo", CharacterName::zozo},
      {"viroz", CharacterName::viroz},
      {"twinnel", CharacterName::twinnel},
  }};
};

// Each character's live item is keyed by its name, in every room it is in.
constexpr std::string_view characterItemId(CharacterName character) { return nameOf(character); }

}  // namespace twinnel::world
