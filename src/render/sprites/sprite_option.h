#pragma once

#include <string>
#include <string_view>

namespace twinnel::render {

// Which sprite sheet the game draws with. The uncolourised form of an option shares its sheet
// and only changes the colours.
struct SpriteOption {
  std::string name;
  bool uncolourised = false;
  friend bool operator==(const SpriteOption&, const SpriteOption&) = default;
};

inline constexpr std::string_view kKorvelOptionName = "Korvel";
inline constexpr std::string_view kMirelOptionName = "Mirel";
inline constexpr std::string_view kDebugOptionName = "Debug";

SpriteOption defaultSpriteOption();

// As the options menu shows it: the uncolourised Korvel is "Speccy".
std::string_view spriteOptionDisplayName(const SpriteOption& option);

// The option after `current` in the menu's cycle. Debug, always last, takes part only when asked;
// an option outside the cycle starts it again.
SpriteOption nextSpritesOption(const SpriteOption& current, bool includeDebug);

}  // namespace twinnel::render
