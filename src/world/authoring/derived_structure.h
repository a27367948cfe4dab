#pragma once

#include <string>
#include <vector>

#include "world/authoring/room_source.h"

namespace twinnel::world {

// The room's doors, walls and floors as items. Every side that is not left open gets walls along
// its whole length except the two blocks of each door on it, tiled by the planet's tile cycle
// counted from the side's first block unless the source names the tiles; without floor lines the
// room gets one standable floor over its whole area. Problems (a door off its side, doors that
// overlap, a wrong number of tiles) are added with their lines.
std::vector<SourceItem> derivedStructure(const RoomSource& room, std::vector<std::string>& problems);

}  // namespace twinnel::world
