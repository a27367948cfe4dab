#pragma once

#include "world/game/character_name.h"
#include "world/room/live_item.h"

// The items of joining and splitting, made outside any room: the room changes that place them
// are the callers'.

namespace twinnel::sim {

// twinnel, standing where viroz stands, with both characters' records. `lead` is the character
// that was current: twinnel goes on facing its way.
world::LiveItem twinnelFrom(world::LiveItem zozo, world::LiveItem viroz, world::CharacterName lead);

// The halves of twinnel: viroz where the pair stands, with the bag and whatever is in it, and
// zozo a block above her. Each keeps the pair's bearing and contacts.
world::LiveItem zozoOf(const world::LiveItem& pair);
world::LiveItem virozOf(world::LiveItem& pair);

}  // namespace twinnel::sim
