#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace twinnel::world {

// A room source compiled into the room description the game reads, remembering which line of
// the file each item came from.
struct CompiledRoom {
  std::string file;
  int roomLine = 0;
  nlohmann::json description;  // canonical: fields sorted, items by id
  std::map<std::string, int, std::less<>> itemLines;

  std::string id() const { return description.at("id").get<std::string>(); }
  // "<file>:<line>: " of the item, or of the room line for anything else.
  std::string at(std::string_view itemId = {}) const;
};

struct RoomCompilation {
  std::optional<CompiledRoom> room;  // none when there are problems
  std::vector<std::string> problems;
};

// Parses a room source and compiles it: walls and floors derived, and every item without an
// id given one as the campaign file would generate it (type "@" position hash, then "~1", ...
// at a position where that type already has an item).
RoomCompilation compileRoomSource(std::string_view text, std::string file);

}  // namespace twinnel::world
