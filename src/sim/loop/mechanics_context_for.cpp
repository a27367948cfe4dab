/*
 * Assembles a mechanics context from the simulation for one item and one sub-step.
 */
#include "sim/loop/mechanics_context_for.h"

#include "world/room/type_rules.h"

namespace twinnel::sim {

MechanicsContext mechanicsContextFor(Simulation& simulation, world::LiveRoom& room, world::ItemHandle item, double dt) {
  const world::LiveItem& live = room.item(item);
  // Controls go only to a character whose id matches the current character's item id. Every other
  // item, including the other playable, gets none.
  const bool current =
      world::isCharacterType(live.type) && live.id == world::characterItemId(simulation.game.currentCharacterName);
  return {simulation.game,
          room,
          dt,
          current ? &simulation.controls : nullptr,
          simulation.gameInPlay,
          simulation.settings,
          simulation.touches,
          &simulation.moveScratch,
          &simulation};
}

}  // namespace twinnel::sim
