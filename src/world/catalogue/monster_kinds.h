/*
 * Defines the value sets of monster and moving-platform configurations with their JSON names, plus
 * a compile-time table of per-kind traits. traitsOf maps each MonsterKind to a pixel size and to
 * whether the monster starts facing its startDirection rather than towards. MonsterMovement and
 * PlatformMovement share one unknown-name message, and Activation has its own; each of these three
 * appends the rejected value, while MonsterKind's message omits it. SkiZozoStyle has no such
 * message, so its failures name the field's path.
 */
#pragma once

#include <array>
#include <cstdint>

#include "world/catalogue/named_enum.h"
#include "world/geometry/records.h"

namespace twinnel::world {

// A monster's `which`.
enum class MonsterKind : std::uint8_t {
  cyberman,
  dalek,
  skiZozo,
  homingBot,
  turtle,
  helicopterBug,
  bubbleRobot,
  monkey,
  computerBot,
  elephant,
  elephantZozo,
  emperor,
  emperorsGuardian,
};

template <>
struct EnumNames<MonsterKind> {
  static constexpr std::string_view kind = "monster kind";
  // Thrown as is for an unknown or non-string which, with no path and no value, because the flag
  // below is false.
  static constexpr std::string_view unknownMessage = "unknown monster type";
  static constexpr bool unknownMessageEndsWithValue = false;
  static constexpr std::array<NamedValue<MonsterKind>, 13> values{{
      {"cyberman", MonsterKind::cyberman},
      {"dalek", MonsterKind::dalek},
      {"skiZozo", MonsterKind::skiZozo},
      {"homingBot", MonsterKind::homingBot},
      {"turtle", MonsterKind::turtle},
      {"helicopterBug", MonsterKind::helicopterBug},
      {"bubbleRobot", MonsterKind::bubbleRobot},
      {"monkey", MonsterKind::monkey},
      {"computerBot", MonsterKind::computerBot},
      {"elephant", MonsterKind::elephant},
      {"elephantZozo", MonsterKind::elephantZozo},
      {"emperor", MonsterKind::emperor},
      {"emperorsGuardian", MonsterKind::emperorsGuardian},
  }};
};

struct MonsterKindTraits {
  // Per-axis size in pixels, filled from the constants in traitsOf.
  Xyz unitSizePx;
  // These kinds start facing their `startDirection`, so they need one; the rest face `towards`.
  bool facesStartDirection;
};

// Covers all 13 kinds; the six returning true are cyberman, skiZozo, turtle, monkey, computerBot
// and elephantZozo.
constexpr MonsterKindTraits traitsOf(MonsterKind kind) {
  constexpr Xyz small{12, 12, 12};
  constexpr Xyz tall{12, 12, 24};
  switch (kind) {
    case MonsterKind::cyberman: return {tall, true};
    case MonsterKind::dalek: return {small, false};
    // skiZozo alone has its own size, matching the others in x and y but 21 in z.
    case MonsterKind::skiZozo: return {{12, 12, 21}, true};
    case MonsterKind::homingBot: return {small, false};
    case MonsterKind::turtle: return {small, true};
    case MonsterKind::helicopterBug: return {small, false};
    case MonsterKind::bubbleRobot: return {tall, false};
    case MonsterKind::monkey: return {tall, true};
    case MonsterKind::computerBot: return {tall, true};
    case MonsterKind::elephant: return {tall, false};
    case MonsterKind::elephantZozo: return {small, true};
    case MonsterKind::emperor: return {small, false};
    case MonsterKind::emperorsGuardian: return {tall, false};
  }
  // Reached only for a byte outside the enumerators, giving the small size and no start direction.
  return {small, false};
}

// A monster's `movement`.
enum class MonsterMovement : std::uint8_t {
  towardsOnShortestAxisXy4,
  patrolRandomlyDiagonal,
  backForth,
  patrolRandomlyXy8,
  clockwise,
  towardsTrippedOnAxisXy4,
  patrolRandomlyXy4,
  turnToPlayer,
  towardsAnalogue,
  patrolRandomlyXy4AndReverse,
  anticlockwise,
  towardsAnalogueUnlessPlanetCrowns,
  forwards,
};

template <>
struct EnumNames<MonsterMovement> {
  static constexpr std::string_view kind = "movement";
  // With the flag below true, an unknown "zigzag" throws "this should be unreachable; movement=
  // zigzag"; a number 5 gives "...movement= 5", since valueText prints non-strings as JSON.
  static constexpr std::string_view unknownMessage = "this should be unreachable; movement= ";
  static constexpr bool unknownMessageEndsWithValue = true;
  // Names are hyphenated lowercase, not the enumerator spellings, so "backForth" is rejected and
  // "back-forth" accepted.
  static constexpr std::array<NamedValue<MonsterMovement>, 13> values{{
      {"towards-on-shortest-axis-xy4", MonsterMovement::towardsOnShortestAxisXy4},
      {"patrol-randomly-diagonal", MonsterMovement::patrolRandomlyDiagonal},
      {"back-forth", MonsterMovement::backForth},
      {"patrol-randomly-xy8", MonsterMovement::patrolRandomlyXy8},
      {"clockwise", MonsterMovement::clockwise},
      {"towards-tripped-on-axis-xy4", MonsterMovement::towardsTrippedOnAxisXy4},
      {"patrol-randomly-xy4", MonsterMovement::patrolRandomlyXy4},
      {"turn-to-player", MonsterMovement::turnToPlayer},
      {"towards-analogue", MonsterMovement::towardsAnalogue},
      {"patrol-randomly-xy4-and-reverse", MonsterMovement::patrolRandomlyXy4AndReverse},
      {"anticlockwise", MonsterMovement::anticlockwise},
      {"towards-analogue-unless-planet-crowns", MonsterMovement::towardsAnalogueUnlessPlanetCrowns},
      {"forwards", MonsterMovement::forwards},
  }};
};

// Moving platforms share the movement dispatcher with monsters, and so its message for a
// pattern it does not know.
enum class PlatformMovement : std::uint8_t { clockwise, anticlockwise, backForth, forwards };

template <>
struct EnumNames<PlatformMovement> {
  static constexpr std::string_view kind = "platform movement";
  // Reuses the monster text, so an unknown platform pattern reads exactly like an unknown monster
  // movement.
  static constexpr std::string_view unknownMessage = EnumNames<MonsterMovement>::unknownMessage;
  static constexpr bool unknownMessageEndsWithValue = true;
  // Shared names are numbered differently here (clockwise is 0, but 4 in MonsterMovement), so a
  // static_cast between the two enums would change the pattern; convert by name.
  static constexpr std::array<NamedValue<PlatformMovement>, 4> values{{
      {"clockwise", PlatformMovement::clockwise},
      {"anticlockwise", PlatformMovement::anticlockwise},
      {"back-forth", PlatformMovement::backForth},
      {"forwards", PlatformMovement::forwards},
  }};
};

// When a monster or moving platform is switched on.
enum class Activation : std::uint8_t { on, off, afterPlayerNear, onStand, whilePlayerNear };

template <>
struct EnumNames<Activation> {
  static constexpr std::string_view kind = "activation";
  // An unknown "sometimes" throws "unrecognised item.config.activated sometimes"; the trailing
  // space in the text separates the value.
  static constexpr std::string_view unknownMessage = "unrecognised item.config.activated ";
  static constexpr bool unknownMessageEndsWithValue = true;
  static constexpr std::array<NamedValue<Activation>, 5> values{{
      {"on", Activation::on},
      {"off", Activation::off},
      {"after-player-near", Activation::afterPlayerNear},
      {"on-stand", Activation::onStand},
      {"while-player-near", Activation::whilePlayerNear},
  }};
};

enum class SkiZozoStyle : std::uint8_t { greenAndPink, starsAndStripes };

template <>
struct EnumNames<SkiZozoStyle> {
  // No unknownMessage, so a bad value fails through failAt with the field path and "is not a known
  // skiZozo style".
  static constexpr std::string_view kind = "skiZozo style";
  static constexpr std::array<NamedValue<SkiZozoStyle>, 2> values{{
      {"greenAndPink", SkiZozoStyle::greenAndPink},
      {"starsAndStripes", SkiZozoStyle::starsAndStripes},
  }};
};

}  // namespace twinnel::world
