#pragma once

#include "sim/loop/simulation.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// Lines zozo up on top of viroz in `room` with short moves of both and replaces the pair with
// twinnel, who carries both their records and becomes the current character; the character
// current before is remembered in previousPlayable. When the two do not line up within the
// rounds allowed, they stay apart and this answers false.
bool joinCharacters(Simulation& simulation, world::LiveRoom& room);

}  // namespace twinnel::sim
