/*
 * Reads and writes room descriptions as JSON. Each RecordFields specialization pairs a JSON key
 * with the member it fills, and the codec's readRecord and writeRecord walk these tuples. RoomMeta
 * also carries a finish check on the whole-room sub-room form. Items are not among the listed
 * fields: roomDescriptionFromJson reads them after the record, one at a time, and toJson appends
 * them after writeRecord.
 */
#include "world/catalogue/room_description.h"

#include <tuple>

#include "world/catalogue/json_codec.h"

namespace twinnel::world {

template <>
struct RecordFields<RoomColor> {
  static constexpr std::tuple fields{FieldOf{"hue", &RoomColor::hue}, FieldOf{"shade", &RoomColor::shade}};
};

template <>
struct RecordFields<VerticalLink> {
  static constexpr std::tuple fields{FieldOf{"room", &VerticalLink::room},
                                     FieldOf{"subRoom", &VerticalLink::subRoom}};
};

template <>
struct RecordFields<FloorArea> {
  static constexpr std::tuple fields{FieldOf{"from", &FloorArea::from}, FieldOf{"to", &FloorArea::to}};
};

template <>
struct RecordFields<RoomReference> {
  static constexpr std::tuple fields{FieldOf{"room", &RoomReference::room}};
};

template <>
struct RecordFields<NonContiguousRelationship> {
  static constexpr std::tuple fields{FieldOf{"gridOffset", &NonContiguousRelationship::gridOffset},
                                     FieldOf{"with", &NonContiguousRelationship::with}};
};

template <>
struct RecordFields<SubRoom> {
  static constexpr std::tuple fields{
      FieldOf{"gridPosition", &SubRoom::gridPosition}, FieldOf{"physicalPosition", &SubRoom::physicalPosition},
      FieldOf{"above", &SubRoom::above},               FieldOf{"below", &SubRoom::below},
      FieldOf{"nonContiguousRelationship", &SubRoom::nonContiguousRelationship},
  };
};

template <>
struct RecordFields<RoomLabel> {
  static constexpr std::tuple fields{FieldOf{"direction", &RoomLabel::direction},
                                     FieldOf{"text", &RoomLabel::text}};
};

template <>
struct RecordFields<RoomMeta> {
  static constexpr std::tuple fields{FieldOf{"subRooms", &RoomMeta::subRooms},
                                     FieldOf{"roomDecoration", &RoomMeta::roomDecoration},
                                     FieldOf{"label", &RoomMeta::label}};

  // The whole room is one sub-room or is divided into named ones, never both; as a whole it
  // has no place of its own in the grid or on the floor.
  static void finish(const RoomMeta& meta, const JsonPath& path) {
    // A room with no subRooms at all passes; the check only concerns the "*" form.
    if (!meta.subRooms) return;
    // A string_view key can be looked up directly because SubRooms uses the transparent
    // std::less<> comparator.
    const auto whole = meta.subRooms->find(kWholeRoomSubRoom);
    if (whole == meta.subRooms->end()) return;
    const JsonPath subRoomsPath = path.field("subRooms");
    // Example: {"*": {...}, "a": {...}} has size 2 and is reported against the subRooms path.
    if (meta.subRooms->size() != 1) failAt(subRoomsPath, "must not name other sub-rooms beside \"*\"");
    // A "*" entry that carries only above, below or nonContiguousRelationship passes; either
    // position present is reported against subRooms.*.
    if (whole->second.gridPosition || whole->second.physicalPosition) {
      failAt(subRoomsPath.field(kWholeRoomSubRoom), "must not have a gridPosition or physicalPosition");
    }
  }
};

template <>
struct RecordFields<RoomDescription> {
  using R = RoomDescription;
  // Items are read on their own, so that a failure names the item.
  static constexpr std::tuple fields{FieldOf{"id", &R::id}, FieldOf{"planet", &R::planet},
                                     FieldOf{"color", &R::color}, FieldOf{"height", &R::height},
                                     FieldOf{"meta", &R::meta}};
};

RoomDescription roomDescriptionFromJson(const nlohmann::json& room) {
  const JsonPath root{"room", nullptr, " description"};
  RoomDescription description = readRecord<RoomDescription>(room, root);
  // The items key is required and must be an object; an empty object yields a room with no items.
  const nlohmann::json& items = requiredField(room, root, "items");
  requireObject(items, root.field("items"));
  // nlohmann objects hold unique keys, so each id is emplaced at most once.
  for (const auto& [id, item] : items.items()) {
    try {
      description.items.emplace(id, itemDescriptionFromJson(item));
    } catch (const std::exception& cause) {
      // Any std::exception from the item reader is rethrown with a path naming the item id, and
      // the original failure is kept as the cause.
      failAt(root.field("items").field(id), "does not describe an item", cause);
    }
  }
  return description;
}

nlohmann::json toJson(const RoomDescription& room) {
  nlohmann::json json = writeRecord(room);
  // The items key is always written, as an object even when the room has none, so that reading the
  // result back finds the required field.
  nlohmann::json& items = json["items"] = nlohmann::json::object();
  for (const auto& [id, item] : room.items) items.emplace(id, toJson(item));
  return json;
}

}  // namespace twinnel::world
