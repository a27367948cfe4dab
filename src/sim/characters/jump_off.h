#pragma once

#include "world/room/live_item.h"

namespace twinnel::sim {

// Whether a teleporter would take a character standing on it away. One that waits for progress
// in the game counts as switched off: the simulation cannot read that progress yet.
bool isActiveTeleporter(const world::LiveItem& item);

// Whether a character can jump off the item: not off an active teleporter (jumping there
// teleports), not off a scroll (jumping there reads it), and not off a character that is in the
// air itself.
bool canJumpOff(const world::LiveItem& support);

}  // namespace twinnel::sim
