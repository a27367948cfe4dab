#pragma once

#include <string_view>

#include "sim/loop/simulation.h"
#include "world/game/character_name.h"
#include "world/room/live_item.h"
#include "world/room/live_room.h"

namespace twinnel::sim {

// How a character comes to change room.
enum class RoomChange : std::uint8_t { portal, teleport, levelSelect };

// Moves a character's item into another room, or another place in its own room for a
// teleport: the destination is the other character's room object when it is there, else built
// afresh from the campaign. The character lands relative to the matching portal (walking in
// through a door) or on top of the teleport's target, keeping its offset from the source, and
// its entry state is recorded for restarts. `source` is the portal or teleporter (none for a
// level select); it is read before anything moves. Returns the room the character ends up in,
// or null when the character has no item.
//
// Fails with "<id> is not in a room on the gameState" when the character is in no room,
// "Can't move <id> to the same room \"<room>\"" unless teleporting, "room <room> does not exist in
// campaign", and "trying to move <id> from <room> --to-> <room> but no destination portal found to
// locate with" when a portal leads to a room without the portal back.
world::LiveRoom* changeCharacterRoom(Simulation& simulation, std::string_view toRoomId, RoomChange change,
                                     const world::LiveItem* source, world::CharacterName character);

}  // namespace twinnel::sim
