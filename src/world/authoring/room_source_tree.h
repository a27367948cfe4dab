#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "world/authoring/room_compile.h"
#include "world/campaign/campaign.h"

namespace twinnel::world {

// Every `.room` file under a folder, compiled.
struct RoomSourceTree {
  std::vector<CompiledRoom> rooms;    // in the order of their paths
  std::vector<std::string> problems;  // of the files that did not compile
};

// Fails with a twinnel::Error when the folder cannot be read; a file that does not compile only
// adds its problems.
RoomSourceTree readRoomSourceTree(const std::filesystem::path& directory);

// The built-in campaign made of the rooms. Of two rooms with one id the first is kept; the
// validation reports the other.
Campaign campaignFromRooms(const std::vector<CompiledRoom>& rooms);

}  // namespace twinnel::world
