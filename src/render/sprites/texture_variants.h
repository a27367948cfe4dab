#pragma once

#include <array>
#include <string_view>
#include <vector>

// Derived forms of textures, named by appending a dot and a suffix: recoloured for a reflection,
// a switched-off monster, a stunned one, a scenery copy of a character, a door's destination
// hue or an on-screen button's action.

namespace twinnel::render {

inline constexpr std::array<std::string_view, 13> kVariantSuffixes = {
    "action=carry", "action=carryAndJump", "action=fire", "action=jump", "deactivated",
    "doughnutted",  "mirrorReflection",    "sceneryPlayer", "hue=cyan",  "hue=green",
    "hue=magenta",  "hue=white",           "hue=yellow"};

// The suffixes a texture or animation name has variants for, in the order above. None for a
// name that already is a variant.
std::vector<std::string_view> variantSuffixesFor(std::string_view baseName);

struct VariantName {
  std::string_view base;
  std::string_view suffix;
};

bool isVariantName(std::string_view name);

// Splits a variant name into its base and suffix; fails for a name that is not a variant.
VariantName variantOf(std::string_view name);

}  // namespace twinnel::render
