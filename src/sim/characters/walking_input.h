#pragma once

#include "sim/mechanics_context.h"
#include "world/geometry/records.h"
#include "world/room/item_payloads.h"

namespace twinnel::sim {

// The way the character is steered, in world axes: the player's direction turned from the
// screen into the room for the current character, nothing for the others, and its own facing
// while it walks itself through a door. Not normalised: a half-deflected stick walks at half
// speed.
world::Xyz walkingInput(const MechanicsContext& context, const world::CharacterPayload& character);

// Readings shorter than this are a stick at rest.
bool isSteering(const world::Xyz& input);

}  // namespace twinnel::sim
