/*
 * Runs as a lamp's mechanic each sub-step: it rebuilds the lamp's beams in the room and reports
 * the lamp as steady.
 */
#include "sim/light/lamp_mechanic.h"

#include "world/light/lamp_beams.h"

namespace twinnel::sim {

MechanicsResult lampMechanic(MechanicsContext& context, world::ItemHandle lamp) {
  world::rebuildLampBeams(context.room, lamp);
  return kSteady;
}

}  // namespace twinnel::sim
