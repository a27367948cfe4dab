#pragma once

#include "world/game/character_name.h"
#include "world/game/game_state.h"
#include "world/room/live_item.h"

namespace twinnel::sim {

// Puts a character, taken out of its room, back as it was when it entered: its bearing, motion
// and place from the entry record kept under `entryName` (a pair may restart from one of its
// halves' records). The item keeps its own size, since that record may be of another shape. Its
// expiry, support and contacts belong to the life just ended and are cleared in any case.
// Answers whether a record was found; without one the character stays where it was.
bool restoreCharacter(const world::GameState& game, world::LiveItem& character, world::CharacterName entryName);

}  // namespace twinnel::sim
