#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "sim/characters/character_payload.h"
#include "sim/mechanics_context.h"
#include "sim/mechanics_result.h"
#include "scripted_controls.h"
#include "sim_fixtures.h"
#include "world/game/game_state.h"
#include "world/geometry/direction_vectors.h"
#include "world/room/velocities.h"

namespace twinnel::sim::testing {

// A test room with a game around it and characters as a new game makes them.
struct CharacterRoom : TestRoom {
  world::GameState game;
  ScriptedControls controls;
  world::Neighbourhood scratch;

  // A character of the type at `position`, facing towards the viewer, with its fresh records.
  ItemHandle addCharacter(std::string id, ItemType type, const Xyz& position) {
    const double height = type == ItemType::twinnel ? 24 : 12;
    const ItemHandle handle = add(std::move(id), type, {position.x, position.y, position.z, 12, 12, height});
    LiveItem& item = room.item(handle);
    item.state.vels.set(world::Velocity::walking, {});
    world::CharacterPayload& character = characterPayload(item);
    const Xyz& towards = world::unitVectorOf(world::DirectionXy4::towards);
    character.facing = character.visualFacingVector = character.walkStartFacing = towards;
    if (type != ItemType::viroz) character.zozo.emplace();
    if (type != ItemType::zozo) character.viroz.emplace();
    return handle;
  }

  // Mechanics as the current character sees them, or as any other does.
  MechanicsContext context(bool current = true) { return {game, room, dt, current ? &controls : nullptr}; }

  world::CharacterPayload& character(const std::string& id) { return characterPayload(item(id)); }
  const Xyz& velocity(const std::string& id, world::Velocity which) { return item(id).state.vels.get(which); }
  void setVelocity(const std::string& id, world::Velocity which, const Xyz& value) {
    item(id).state.vels.set(which, value);
  }

  // What the tick does with a velocity result: the components it names replace the item's.
  void apply(const std::string& id, const MechanicsResult& result) {
    for (std::size_t index = 0; index < world::kVelocityCount; ++index) {
      const auto which = static_cast<world::Velocity>(index);
      if (result.vels.has(which)) setVelocity(id, which, result.vels.get(which));
    }
  }
};

}  // namespace twinnel::sim::testing
