/*
 * Pulls the character state out of an item's payload variant and throws for any other item. It
 * also maps item types to the names characters play under.
 */
#include "sim/characters/character_payload.h"

#include <utility>
#include <variant>

#include "world/error.h"

namespace twinnel::sim {

const world::CharacterPayload& characterPayload(const world::LiveItem& item) {
  const auto* character = std::get_if<world::CharacterPayload>(&item.payload);
  if (character == nullptr) throw Error(item.id + " is not a playable character");
  return *character;
}

world::CharacterPayload& characterPayload(world::LiveItem& item) {
  // The mutable overload reuses the const lookup and casts away constness, which is sound because
  // the item passed in is itself mutable.
  return const_cast<world::CharacterPayload&>(characterPayload(std::as_const(item)));
}

world::CharacterName characterNameOf(world::ItemType type) {
  if (type == world::ItemType::viroz) return world::CharacterName::viroz;
  if (type == world::ItemType::twinnel) return world::CharacterName::twinnel;
  // Every other type, including non-character types, falls through to zozo.
  return world::CharacterName::zozo;
}

}  // namespace twinnel::sim
