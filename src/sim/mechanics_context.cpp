/*
 * Looks up a planet in campaign progress; no campaign, or a planet with no entry, counts as not
 * liberated.
 */
#include "sim/mechanics_context.h"

namespace twinnel::sim {

bool MechanicsContext::planetLiberated(world::Planet planet) const {
  if (gameInPlay == nullptr) return false;
  const auto found = gameInPlay->planetsLiberated.find(planet);
  return found != gameInPlay->planetsLiberated.end() && found->second;
}

}  // namespace twinnel::sim
