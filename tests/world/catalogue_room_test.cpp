/*
 * Reads two room descriptions, a plain corridor and a room divided into sub-rooms, through
 * roomDescriptionFromJson. It checks that toJson writes them back unchanged, that fields, items
 * and map meta are read into their typed form, and that a missing height gives a ceiling of 10.
 * Failure tests use the same message-chain approach as the item tests: a room error names the
 * failing field path, and a failing item wraps the item's own config message as its cause. The "*"
 * key in meta.subRooms marks the whole-room form, which may not be mixed with named sub-rooms or
 * carry positions.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "world/catalogue/room_description.h"
#include "world/error.h"

namespace twinnel::world {
namespace {

using nlohmann::json;

// The corridor "ruradorari15" as the campaign decodes it.
constexpr std::string_view kCorridor = R"({
  "color": {"hue": "cyan", "shade": "basic"},
  "id": "ruradorari15",
  "items": {
    "door@111mivd": {"config": {"direction": "towards", "toRoom": "ruradorari13"},
                     "position": {"x": 0, "y": 0, "z": 0}, "type": "door"},
    "door@113pnem": {"config": {"direction": "away", "toRoom": "ruradorari16"},
                     "position": {"x": 0, "y": 8, "z": 0}, "type": "door"},
    "floor@111mivd": {"config": {"floorType": "standable", "scenery": "ruradorari", "times": {"x": 2, "y": 8}},
                      "position": {"x": 0, "y": 0, "z": 0}, "type": "floor"},
    "wall@111mivd": {"config": {"direction": "right",
                                "tiles": ["plain", "plain", "armour", "shield", "shield", "armour", "plain", "plain"]},
                     "position": {"x": 0, "y": 0, "z": 0}, "type": "wall"},
    "wall@n3mmvj": {"config": {"direction": "left",
                               "tiles": ["plain", "plain", "armour", "shield", "shield", "armour", "plain", "plain"]},
                    "position": {"x": 2, "y": 0, "z": 0}, "type": "wall"}
  },
  "planet": "ruradorari"
})";

// A room with every optional part: an explicit height, fractional positions, and meta with a
// label, a decoration and two sub-rooms linked to other rooms, one of them through a negative grid
// offset.
constexpr std::string_view kDividedRoom = R"({
  "color": {"hue": "magenta", "shade": "dimmed"},
  "height": 12,
  "id": "safari7",
  "items": {
    "b2": {"config": {"style": "artificial"}, "position": {"x": 1.5, "y": 2.125, "z": 1}, "type": "block"},
    "m": {"config": {"activated": "on", "movement": "turn-to-player", "startDirection": "left", "which": "monkey"},
          "position": {"x": 3, "y": 1, "z": 0}, "type": "monster"}
  },
  "meta": {
    "label": {"direction": "right", "text": "SAFARI"},
    "roomDecoration": "divideAlongY",
    "subRooms": {
      "left": {"above": {"room": "safari8", "subRoom": "right"}, "gridPosition": {"x": 0, "y": 0},
               "physicalPosition": {"from": {"x": 0, "y": 0}, "to": {"x": 8, "y": 4}}},
      "right": {"below": {"room": "safari6"}, "gridPosition": {"x": 1, "y": 0},
                "nonContiguousRelationship": {"gridOffset": {"x": 1, "y": -1, "z": 0}, "with": {"room": "safari30"}},
                "physicalPosition": {"from": {"x": 0, "y": 4}, "to": {"x": 8, "y": 8}}}
    }
  },
  "planet": "safari"
})";

TEST(RoomDescriptions, RoundTripExactly) {
  for (const auto text : {kCorridor, kDividedRoom}) {
    const json room = json::parse(text);
    // Comparing dumps makes number kinds and every optional field count, so nothing read may be
    // dropped or reformatted on writing.
    EXPECT_EQ(toJson(roomDescriptionFromJson(room)).dump(), room.dump());
  }
}

TEST(RoomDescriptions, ReadTheRoomFieldsAndItemsInIdOrder) {
  const RoomDescription room = roomDescriptionFromJson(json::parse(kCorridor));
  EXPECT_EQ(room.id, "ruradorari15");
  EXPECT_EQ(room.planet, Planet::ruradorari);
  EXPECT_EQ(room.color.hue, Hue::cyan);
  EXPECT_EQ(room.color.shade, Shade::basic);
  EXPECT_FALSE(room.meta);
  std::vector<std::string> ids;
  // items iterates in sorted id order, so "wall@111mivd" comes before "wall@n3mmvj" because '1'
  // sorts before 'n'.
  for (const auto& [id, item] : room.items) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<std::string>{"door@111mivd", "door@113pnem", "floor@111mivd", "wall@111mivd",
                                           "wall@n3mmvj"}));
  // at() throws if the id is absent, which fails the test rather than reading a missing entry.
  const ItemDescription& farDoor = room.items.at("door@113pnem");
  EXPECT_EQ(farDoor.type, ItemType::door);
  EXPECT_EQ(farDoor.position, (Xyz{0, 8, 0}));
  // The item's config is read into its typed record, DoorConfig here.
  EXPECT_EQ(std::get<DoorConfig>(farDoor.config).direction, DirectionXy4::away);
}

TEST(RoomDescriptions, WithoutHeightHaveTheirCeilingAtTenBlocks) {
  // The corridor has no height and gets 10, while the divided room's height of 12 is used as
  // given.
  EXPECT_EQ(roomDescriptionFromJson(json::parse(kCorridor)).ceilingHeight(), 10);
  EXPECT_EQ(roomDescriptionFromJson(json::parse(kDividedRoom)).ceilingHeight(), 12);
}

TEST(RoomDescriptions, ReadTheMapMeta) {
  const RoomDescription room = roomDescriptionFromJson(json::parse(kDividedRoom));
  ASSERT_TRUE(room.meta && room.meta->subRooms);
  // Named sub-rooms such as left and right mean the description is not in the whole-room form.
  EXPECT_FALSE(isWholeRoomForm(*room.meta->subRooms));
  const SubRoom& right = room.meta->subRooms->at("right");
  EXPECT_EQ(right.below->room, "safari6");
  EXPECT_EQ(right.physicalPosition->to, (Xy{8, 8}));
  // Grid offsets may be negative and are kept as read.
  EXPECT_EQ(right.nonContiguousRelationship->gridOffset.y, -1);
  EXPECT_EQ(room.meta->roomDecoration, RoomDecoration::divideAlongY);
  EXPECT_EQ(room.meta->label->direction, DirectionXy4::right);
}

// Copies the corridor and replaces its meta, so each test varies only that part.
json corridorWithMeta(std::string_view meta) {
  json room = json::parse(kCorridor);
  room["meta"] = json::parse(meta);
  return room;
}

TEST(RoomDescriptions, ReadTheWholeRoomFormOfSubRooms) {
  // A single "*" entry stands for the whole room and must round-trip as written.
  const json room = corridorWithMeta(R"({"subRooms": {"*": {"above": {"room": "ruradorari40"}}}})");
  const RoomDescription description = roomDescriptionFromJson(room);
  EXPECT_TRUE(isWholeRoomForm(*description.meta->subRooms));
  EXPECT_EQ(toJson(description), room);
}

// Same sentinel pattern as the item tests: a room read without failing yields one message that
// will not match.
std::vector<std::string> failureChain(const json& room) {
  try {
    roomDescriptionFromJson(room);
  } catch (const std::exception& error) {
    return errorChain(error);
  }
  return {"(read without failing)"};
}

TEST(RoomDescriptions, RefuseAWholeRoomThatIsAlsoDivided) {
  // A "*" entry beside any named sub-room is refused. A "*" entry may not carry a grid or physical
  // position either.
  EXPECT_EQ(failureChain(corridorWithMeta(R"({"subRooms": {"*": {}, "left": {}}})")).front(),
            R"(invalid room description: meta.subRooms must not name other sub-rooms beside "*")");
  EXPECT_EQ(failureChain(corridorWithMeta(R"({"subRooms": {"*": {"gridPosition": {"x": 0, "y": 0}}}})")).front(),
            "invalid room description: meta.subRooms.* must not have a gridPosition or physicalPosition");
}

TEST(RoomDescriptions, NameTheItemThatFailsWithItsCause) {
  json room = json::parse(kCorridor);
  // Breaking one wall's direction gives a two-message chain. The room wrapper names the item by
  // its id under items, and the cause is the wall config's own message.
  room["items"]["wall@n3mmvj"]["config"]["direction"] = "sideways";
  EXPECT_EQ(failureChain(room),
            (std::vector<std::string>{
                "invalid room description: items.wall@n3mmvj does not describe an item",
                R"(invalid wall config: direction "sideways" is not a direction)"}));
}

TEST(RoomDescriptions, NameTheRoomFieldThatFails) {
  json room = json::parse(kCorridor);
  // An unknown hue is reported under its path, color.hue.
  room["color"]["hue"] = "orange";
  EXPECT_EQ(failureChain(room).front(), R"(invalid room description: color.hue "orange" is not a known hue)");
  room.erase("items");
  // The hue is set back to cyan so the missing items field is the only fault left to report.
  room["color"]["hue"] = "cyan";
  EXPECT_EQ(failureChain(room).front(), "invalid room description: items is missing");
}

}  // namespace
}  // namespace twinnel::world
