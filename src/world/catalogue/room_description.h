#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "world/catalogue/item_description.h"
#include "world/catalogue/room_enums.h"
#include "world/geometry/directions.h"
#include "world/geometry/records.h"

namespace twinnel::world {

struct RoomColor {
  Hue hue = Hue::white;
  Shade shade = Shade::basic;
};

// A room reached through the ceiling or the floor; `subRoom` only serves the map.
struct VerticalLink {
  std::string room;
  std::optional<std::string> subRoom;
};

// A sub-room's floor area in blocks: `from` inclusive, `to` exclusive.
struct FloorArea {
  Xy from;
  Xy to;
};

struct RoomReference {
  std::string room;
};

// Places a room that no door joins next to this one on the map.
struct NonContiguousRelationship {
  PartialXyz gridOffset;
  RoomReference with;
};

struct SubRoom {
  std::optional<Xy> gridPosition;  // its cell in the map grid
  std::optional<FloorArea> physicalPosition;
  std::optional<VerticalLink> above;
  std::optional<VerticalLink> below;
  std::optional<NonContiguousRelationship> nonContiguousRelationship;
};

// The id of the one sub-room that is the whole room. That form carries only `above`,
// `below` and `nonContiguousRelationship`.
inline constexpr std::string_view kWholeRoomSubRoom = "*";

using SubRooms = std::map<std::string, SubRoom, std::less<>>;

inline bool isWholeRoomForm(const SubRooms& subRooms) {
  return subRooms.size() == 1 && subRooms.begin()->first == kWholeRoomSubRoom;
}

// A caption drawn on the map beside the room.
struct RoomLabel {
  DirectionXy4 direction = DirectionXy4::towards;
  std::string text;
};

struct RoomMeta {
  std::optional<SubRooms> subRooms;
  std::optional<RoomDecoration> roomDecoration;
  std::optional<RoomLabel> label;
};

// Where the room-above portal sits when a room does not say.
inline constexpr double kDefaultRoomHeightBlocks = 10;

struct RoomDescription {
  std::string id;
  Planet planet = Planet::ruradorari;
  RoomColor color;
  std::optional<double> height;  // blocks; see ceilingHeight
  std::optional<RoomMeta> meta;
  std::map<std::string, ItemDescription, std::less<>> items;  // by item id, in canonical order

  double ceilingHeight() const { return height.value_or(kDefaultRoomHeightBlocks); }
};

// Reads a room description, failing with a message that names the field, or for an item the
// item id with the item's own failure as cause.
RoomDescription roomDescriptionFromJson(const nlohmann::json& room);

nlohmann::json toJson(const RoomDescription& room);

}  // namespace twinnel::world
