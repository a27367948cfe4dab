#pragma once

#include "world/game/game_in_play.h"
#include "world/room/live_item.h"

namespace twinnel::sim {

// Whether a character can jump off the item: not off an active teleporter (jumping there
// teleports), not off a scroll (jumping there reads it), and not off a character that is in the
// air itself.
bool canJumpOff(const world::LiveItem& support, const world::GameInPlay* gameInPlay);

}  // namespace twinnel::sim
