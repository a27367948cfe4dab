/*
 * Turns a room source's doors, floor lines and wall settings into ordinary source items: door
 * items placed on their sides, floor items, and wall items that fill each closed side between door
 * gaps. Door placement is first checked into a block map for each side, and the wall step then
 * uses those maps to count and split the wall blocks. Problems are collected as located strings
 * rather than thrown, so one pass reports them all.
 */
#include "world/authoring/derived_structure.h"

#include <algorithm>
#include <array>
#include <map>

#include "world/authoring/source_tokens.h"
#include "world/campaign/planet_wall_tiles.h"

namespace twinnel::world {

namespace {

using Problems = std::vector<std::string>;

// The sides in the order their walls are listed.
constexpr std::array<DirectionXy4, 4> kSides{DirectionXy4::right, DirectionXy4::left, DirectionXy4::towards,
                                             DirectionXy4::away};

// Each door fills this many blocks from its offset; doorGaps marks the blocks at offset and offset
// + 1.
constexpr double kDoorWidthBlocks = 2;

// The towards and away sides lie along x, so their length is sizeX; the right and left sides use
// sizeY.
bool runsAlongX(DirectionXy4 side) { return side == DirectionXy4::towards || side == DirectionXy4::away; }

double sideLength(const RoomSource& room, DirectionXy4 side) { return runsAlongX(side) ? room.sizeX : room.sizeY; }

// The block `along` blocks from the side's first one, on that side.
Xyz onSide(const RoomSource& room, DirectionXy4 side, double along, double z) {
  // Right sits at x = 0 and left at x = sizeX; towards sits at y = 0 and away at y = sizeY. For
  // example, a door 3 blocks along the away side of an 8 by 6 room is at (3, 6, z).
  switch (side) {
    case DirectionXy4::right: return {0, along, z};
    case DirectionXy4::left: return {room.sizeX, along, z};
    case DirectionXy4::towards: return {along, 0, z};
    case DirectionXy4::away: return {along, room.sizeY, z};
  }
  return {};
}

std::string sideName(DirectionXy4 side) { return std::string(directionName(side)); }

// Which blocks of each side a door fills; doors off their side or over another door are problems.
std::map<DirectionXy4, std::vector<bool>> doorGaps(const RoomSource& room, Problems& problems) {
  std::map<DirectionXy4, std::vector<bool>> gaps;
  // Side lengths are truncated to whole blocks, so a side of 7.5 gets 7 entries.
  for (const DirectionXy4 side : kSides) gaps[side].assign(static_cast<std::size_t>(sideLength(room, side)), false);
  for (const SourceDoor& door : room.doors) {
    std::vector<bool>& gap = gaps[door.side];
    // On an 8-block side, a door at offset 6 fills blocks 6 and 7 and fits; at offset 7 it would
    // need block 8, so it is reported and marks nothing.
    if (door.offset < 0 || door.offset + kDoorWidthBlocks > static_cast<double>(gap.size())) {
      problems.push_back(room.at(door.line) + "the door does not fit on the " + sideName(door.side) + " side, which is " +
                         std::to_string(gap.size()) + " blocks long");
      continue;
    }
    const auto first = static_cast<std::size_t>(door.offset);
    // An overlapping door is still marked after it is reported, so later doors are tested against
    // both doors.
    if (gap[first] || gap[first + 1]) {
      problems.push_back(room.at(door.line) + "the door overlaps another door on the " + sideName(door.side) + " side");
    }
    gap[first] = gap[first + 1] = true;
  }
  return gaps;
}

nlohmann::json::object_t doorConfig(const SourceDoor& door) {
  nlohmann::json::object_t config{{"direction", sideName(door.side)}, {"toRoom", door.toRoom}};
  if (door.toDoor) config.emplace("toDoor", *door.toDoor);
  if (door.toSubRoom) config.emplace("meta", nlohmann::json{{"toSubRoom", *door.toSubRoom}});
  return config;
}

void appendDoors(const RoomSource& room, std::vector<SourceItem>& items) {
  for (const SourceDoor& door : room.doors) {
    items.push_back({door.line, door.id, "door", onSide(room, door.side, door.offset, door.z), doorConfig(door)});
  }
}

// The tile names of the side's wall blocks, in order: as given, or from the planet's cycle.
std::vector<std::string> sideTiles(const RoomSource& room, DirectionXy4 side, const std::vector<bool>& gap,
                                   Problems& problems) {
  std::vector<std::string> tiles;
  const auto given = room.wallTiles.find(side);
  // Only wall blocks count: a 10-block side with one door has 8, and given tiles must match that
  // number exactly, or the side gets no walls.
  const auto wallBlocks = static_cast<std::size_t>(std::count(gap.begin(), gap.end(), false));
  if (given != room.wallTiles.end()) {
    if (given->second.tiles.size() != wallBlocks) {
      problems.push_back(room.at(given->second.line) + "the " + sideName(side) + " side has " + std::to_string(wallBlocks) +
                         " wall blocks, but " + std::to_string(given->second.tiles.size()) + " tiles are given");
      return {};
    }
    return given->second.tiles;
  }
  const auto cycle = wallTileCycle(room.planet);
  // A planet with no tile cycle yields no tiles, and the side then gets no wall items at all.
  if (cycle.empty()) return {};
  for (std::size_t block = 0; block < gap.size(); ++block) {
    // The cycle is indexed by block position along the side, not by wall block, so tiles stay
    // aligned across a door: with a 3-tile cycle and a door on blocks 1 and 2, blocks 0 and 3 both
    // take the first tile.
    if (!gap[block]) tiles.emplace_back(cycle[block % cycle.size()]);
  }
  return tiles;
}

// One wall item for each run of blocks between the doors.
void appendSideWalls(const RoomSource& room, DirectionXy4 side, const std::vector<bool>& gap, Problems& problems,
                     std::vector<SourceItem>& items) {
  const std::vector<std::string> tiles = sideTiles(room, side, gap, problems);
  if (tiles.empty()) return;
  const auto given = room.wallTiles.find(side);
  // Wall items point at the tile line when tiles were given, and at the room line otherwise.
  const int line = given != room.wallTiles.end() ? given->second.line : room.roomLine;
  std::size_t nextTile = 0;
  for (std::size_t start = 0; start < gap.size();) {
    if (gap[start]) {
      ++start;
      continue;
    }
    std::size_t end = start;
    nlohmann::json::array_t runTiles;
    while (end < gap.size() && !gap[end]) {
      // nextTile carries on across every run of the side, because the tile list holds one entry
      // for each wall block, in order.
      runTiles.emplace_back(tiles[nextTile++]);
      ++end;
    }
    // Each run becomes one wall item that starts at its first block, at height 0.
    items.push_back({line, std::nullopt, "wall", onSide(room, side, static_cast<double>(start), 0),
                     {{"direction", sideName(side)}, {"tiles", std::move(runTiles)}}});
    start = end;
  }
}

void appendWalls(const RoomSource& room, Problems& problems, std::vector<SourceItem>& items) {
  const auto gaps = doorGaps(room, problems);
  for (const DirectionXy4 side : kSides) {
    // Open sides get no walls, and naming tiles for an open side is reported as a problem.
    if (!room.openSides.contains(side)) {
      appendSideWalls(room, side, gaps.at(side), problems, items);
    } else if (const auto given = room.wallTiles.find(side); given != room.wallTiles.end()) {
      problems.push_back(room.at(given->second.line) + "the " + sideName(side) + " side has no wall to tile");
    }
  }
}

nlohmann::json floorTimes(double x, double y) { return {{"x", blockNumberJson(x)}, {"y", blockNumberJson(y)}}; }

void appendFloors(const RoomSource& room, std::vector<SourceItem>& items) {
  if (room.floors.empty()) {
    items.push_back({room.roomLine, std::nullopt, "floor", {0, 0, 0},
                     {{"floorType", "standable"}, {"scenery", room.planet}, {"times", floorTimes(room.sizeX, room.sizeY)}}});
    return;
  }
  for (const SourceFloor& floor : room.floors) {
    nlohmann::json::object_t config{{"floorType", floor.floorType}, {"times", floorTimes(floor.timesX, floor.timesY)}};
    // Only standable floors take scenery, which defaults to the room's planet.
    if (floor.floorType == "standable") config.emplace("scenery", floor.scenery.value_or(room.planet));
    items.push_back({floor.line, std::nullopt, "floor", {floor.x, floor.y, 0}, std::move(config)});
  }
}

}  // namespace

std::vector<SourceItem> derivedStructure(const RoomSource& room, Problems& problems) {
  std::vector<SourceItem> items;
  appendDoors(room, items);
  appendFloors(room, items);
  appendWalls(room, problems, items);
  return items;
}

}  // namespace twinnel::world
