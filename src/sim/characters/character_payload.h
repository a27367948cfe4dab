#pragma once

#include "world/game/character_name.h"
#include "world/room/item_payloads.h"
#include "world/room/live_item.h"

namespace twinnel::sim {

// The character state of a zozo, viroz or twinnel item. Fails with "<id> is not a playable
// character" for any other item.
world::CharacterPayload& characterPayload(world::LiveItem& item);
const world::CharacterPayload& characterPayload(const world::LiveItem& item);

// The name a character item plays under: its type's, zozo for anything else.
world::CharacterName characterNameOf(world::ItemType type);

}  // namespace twinnel::sim
