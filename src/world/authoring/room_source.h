#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/geometry/directions.h"
#include "world/geometry/records.h"

// A room as its author writes it: one `.room` text file, line by line, before the walls and the
// floor are derived from it. Every part remembers its line, so later checks can point at it.

namespace twinnel::world {

struct SourceDoor {
  int line = 0;
  DirectionXy4 side = DirectionXy4::towards;
  double offset = 0;  // whole blocks along the side
  double z = 0;       // blocks
  std::string toRoom;
  std::optional<std::string> id;
  std::optional<nlohmann::json> toDoor;
  std::optional<nlohmann::json> toSubRoom;
};

struct SourceFloor {
  int line = 0;
  double x = 0;
  double y = 0;
  double timesX = 1;
  double timesY = 1;
  std::string floorType;
  std::optional<std::string> scenery;
};

struct SourceWallTiles {
  int line = 0;
  std::vector<std::string> tiles;  // one per block along the side, door gaps left out
};

struct SourceItem {
  int line = 0;
  std::optional<std::string> id;  // none when it is to be generated
  std::string type;
  Xyz position;  // blocks
  nlohmann::json::object_t config;
};

struct RoomSource {
  std::string file;  // for messages
  int roomLine = 0;
  std::string id;
  std::string planet;
  std::string hue;
  std::string shade;
  double sizeX = 0;  // floor area in whole blocks
  double sizeY = 0;
  std::optional<double> height;
  std::optional<nlohmann::json> meta;
  std::vector<SourceFloor> floors;
  std::map<DirectionXy4, SourceWallTiles> wallTiles;
  std::set<DirectionXy4> openSides;
  std::vector<SourceDoor> doors;
  std::vector<SourceItem> items;

  // "<file>:<line>: " before a message about that line.
  std::string at(int line) const;
};

struct ParsedRoomSource {
  RoomSource room;
  // One message per faulty line, "<file>:<line>: <what is wrong>"; the room is usable only
  // when there are none.
  std::vector<std::string> problems;
};

// Reads one room source file; `file` names it in messages.
ParsedRoomSource parseRoomSource(std::string_view text, std::string file);

}  // namespace twinnel::world
