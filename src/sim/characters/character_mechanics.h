#pragma once

// The movement mechanics of the playable characters, in the order a character's tick runs them
// between the others':
//
//   gravityMechanic        every free item, characters included
//   (conveyors)
//   walkingMechanic        every character
//   visualTurningMechanic  every character
//   (teleporting)
//   putDownMechanic        the current character only from here on
//   jumpingMechanic
//   pickUpMechanic, firingMechanic
//
// Each returns the result for its item and writes every other change straight into the item;
// the bag and the hooter (sim/teamwork) act on the room at once and return nothing.

#include "sim/characters/gravity.h"
#include "sim/characters/jumping.h"
#include "sim/characters/visual_turning.h"
#include "sim/characters/walking.h"
