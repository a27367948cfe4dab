#pragma once

#include "world/room/item_payloads.h"
#include "world/room/live_item.h"

namespace twinnel::sim {

// The character state of a zozo, viroz or twinnel item. Fails with "<id> is not a playable
// character" for any other item.
world::CharacterPayload& characterPayload(world::LiveItem& item);
const world::CharacterPayload& characterPayload(const world::LiveItem& item);

}  // namespace twinnel::sim
