#pragma once

#include "world/catalogue/item_configs.h"
#include "world/game/game_in_play.h"
#include "world/room/live_item.h"

namespace twinnel::sim {

// The configuration of a teleporter or portable teleporter; null for any other item.
const world::TeleporterConfig* teleporterConfigOf(const world::LiveItem& item);

// Whether the item is a teleporter that works now: one gated on a value of the game in play
// works only while that value is true (and never without a record to read).
bool isActiveTeleporter(const world::LiveItem& item, const world::GameInPlay* gameInPlay);

}  // namespace twinnel::sim
