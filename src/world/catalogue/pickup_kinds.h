/*
 * Defines what a pick-up can give, with JSON names, and which characters may take each kind.
 * takersOf splits the kinds into zozo-only, viroz-only and shared ones. canTake applies that split
 * to a character item type: twinnel takes everything and any other item type takes nothing.
 * ScrollSource names where a scroll's text comes from.
 */
#pragma once

#include <array>
#include <cstdint>

#include "world/catalogue/item_type.h"
#include "world/catalogue/named_enum.h"

namespace twinnel::world {

// What a pick-up `gives`.
enum class PickupKind : std::uint8_t {
  scroll,
  extraLife,
  reincarnation,
  shield,
  doughnuts,
  crown,
  jumps,
  fast,
  bag,
  hooter,
};

template <>
struct EnumNames<PickupKind> {
  static constexpr std::string_view kind = "pick-up kind";
  // JSON spellings are hyphenated where the enumerator is camelCase: extraLife is written
  // "extra-life".
  static constexpr std::array<NamedValue<PickupKind>, 10> values{{
      {"scroll", PickupKind::scroll},
      {"extra-life", PickupKind::extraLife},
      {"reincarnation", PickupKind::reincarnation},
      {"shield", PickupKind::shield},
      {"doughnuts", PickupKind::doughnuts},
      {"crown", PickupKind::crown},
      {"jumps", PickupKind::jumps},
      {"fast", PickupKind::fast},
      {"bag", PickupKind::bag},
      {"hooter", PickupKind::hooter},
  }};
};

// Which characters may take a pick-up of this kind; `twinnel` carries both and takes all.
struct PickupTakers {
  bool zozo;
  bool viroz;
};

constexpr PickupTakers takersOf(PickupKind kind) {
  switch (kind) {
    case PickupKind::doughnuts:
    case PickupKind::fast:
    case PickupKind::hooter: return {true, false};
    case PickupKind::jumps:
    case PickupKind::bag: return {false, true};
    case PickupKind::scroll:
    case PickupKind::extraLife:
    case PickupKind::reincarnation:
    case PickupKind::shield:
    case PickupKind::crown: return {true, true};
  }
  // Reached only for a byte outside the enumerators, which both zozo and viroz may then take.
  return {true, true};
}

// Only the characters take pick-ups.
constexpr bool canTake(ItemType character, PickupKind kind) {
  const PickupTakers takers = takersOf(kind);
  switch (character) {
    case ItemType::zozo: return takers.zozo;
    case ItemType::viroz: return takers.viroz;
    // twinnel ignores the takers table, so even a zozo-only kind such as doughnuts returns true.
    case ItemType::twinnel: return true;
    default: return false;
  }
}

// Where a scroll's text comes from.
enum class ScrollSource : std::uint8_t { manual, inlineText };

template <>
struct EnumNames<ScrollSource> {
  static constexpr std::string_view kind = "scroll source";
  // Written as "inline", which cannot be an enumerator name since inline is a C++ keyword.
  static constexpr std::array<NamedValue<ScrollSource>, 2> values{
      {{"manual", ScrollSource::manual}, {"inline", ScrollSource::inlineText}}};
};

}  // namespace twinnel::world
