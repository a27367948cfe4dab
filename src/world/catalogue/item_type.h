/*
 * Enumerates every item type the simulation dispatches on, and names each for JSON. The types a
 * room description may hold come first and those only the program makes come after. Enumerators
 * count up from zero in declaration order, so indexOf gives a dense index. kItemTypeCount, taken
 * from the last enumerator, sizes tables keyed by type, including the name table here, which lists
 * the types in the same order.
 */
#pragma once

#include <array>
#include <cstdint>

#include "world/catalogue/named_enum.h"

namespace twinnel::world {

// Every kind of item. The simulation dispatches on it, so behaviour tables are keyed by it.
enum class ItemType : std::uint8_t {
  // Types a room description may hold.
  wall,
  floor,
  door,
  block,
  deadlyBlock,
  barrier,
  monster,
  pickup,
  portableBlock,
  hushPuppy,
  teleporter,
  conveyor,
  lift,
  joystick,
  slidingBlock,
  pushableBlock,
  sceneryPlayer,
  spikes,
  spring,
  ball,
  movingPlatform,
  slidingDeadly,
  // Named switchItem because switch is a C++ keyword; its JSON name is "switch".
  switchItem,
  charles,
  sceneryCrown,
  moveableDeadly,
  emitter,
  player,
  button,
  lamp,
  mirror,
  timer,
  portableTeleporter,
  firedDoughnut,
  floatingText,
  bubbles,
  // Types only the program makes (an emitter may still name one).
  zozo,
  viroz,
  twinnel,
  doorFrame,
  doorLegs,
  portal,
  stopAutowalk,
  blocker,
  outOfBounds,
  lightBeam,
  particle,
  // Must stay last, since kItemTypeCount is derived from it.
  soundEffect,
};

// soundEffect is 47, so the count is 48; a type added after soundEffect would fall outside it.
inline constexpr std::size_t kItemTypeCount = static_cast<std::size_t>(ItemType::soundEffect) + 1;

constexpr std::size_t indexOf(ItemType type) { return static_cast<std::size_t>(type); }

template <>
struct EnumNames<ItemType> {
  static constexpr std::string_view kind = "item type";
  // Sized by kItemTypeCount, so a missing entry is not a compile error: the unlisted slots take an
  // empty name and the value wall, and parseName of the real name fails.
  static constexpr std::array<NamedValue<ItemType>, kItemTypeCount> values{{
      {"wall", ItemType::wall},
      {"floor", ItemType::floor},
      {"door", ItemType::door},
      {"block", ItemType::block},
      {"deadlyBlock", ItemType::deadlyBlock},
      {"barrier", ItemType::barrier},
      {"monster", ItemType::monster},
      {"pickup", ItemType::pickup},
      {"portableBlock", ItemType::portableBlock},
      {"hushPuppy", ItemType::hushPuppy},
      {"teleporter", ItemType::teleporter},
      {"conveyor", ItemType::conveyor},
      {"lift", ItemType::lift},
      {"joystick", ItemType::joystick},
      {"slidingBlock", ItemType::slidingBlock},
      {"pushableBlock", ItemType::pushableBlock},
      {"sceneryPlayer", ItemType::sceneryPlayer},
      {"spikes", ItemType::spikes},
      {"spring", ItemType::spring},
      {"ball", ItemType::ball},
      {"movingPlatform", ItemType::movingPlatform},
      {"slidingDeadly", ItemType::slidingDeadly},
      {"switch", ItemType::switchItem},
      {"charles", ItemType::charles},
      {"sceneryCrown", ItemType::sceneryCrown},
      {"moveableDeadly", ItemType::moveableDeadly},
      {"emitter", ItemType::emitter},
      {"player", ItemType::player},
      {"button", ItemType::button},
      {"lamp", ItemType::lamp},
      {"mirror", ItemType::mirror},
      {"timer", ItemType::timer},
      {"portableTeleporter", ItemType::portableTeleporter},
      {"firedDoughnut", ItemType::firedDoughnut},
      {"floatingText", ItemType::floatingText},
      {"bubbles", ItemType::bubbles},
      {"zozo", ItemType::zozo},
      {"viroz", ItemType::viroz},
      {"twinnel", ItemType::twinnel},
      {"doorFrame", ItemType::doorFrame},
      {"doorLegs", ItemType::doorLegs},
      {"portal", ItemType::portal},
      {"stopAutowalk", ItemType::stopAutowalk},
      {"blocker", ItemType::blocker},
      {"outOfBounds", ItemType::outOfBounds},
      {"lightBeam", ItemType::lightBeam},
      {"particle", ItemType::particle},
      {"soundEffect", ItemType::soundEffect},
  }};
};

}  // namespace twinnel::world
