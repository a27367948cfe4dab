#pragma once

#include "world/room/item_handle.h"
#include "world/room/live_room.h"

namespace twinnel::world {

// Traces the lamp's beams from where everything stands now, one beam per block of its height,
// and writes them into its chain of beam items; an inactive lamp keeps none. Fails when the
// item is not a lamp.
void rebuildLampBeams(LiveRoom& room, ItemHandle lamp);

// Every lamp of the room casts its beams, as a freshly built room needs.
void castEveryLampsBeams(LiveRoom& room);

}  // namespace twinnel::world
