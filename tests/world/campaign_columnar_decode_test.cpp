/*
 * Tests decodeColumnar, which turns a col1 columnar file into a Campaign whose rooms are keyed by
 * id and hold items keyed by stored or generated ids. The tests cover the worked-example fixture,
 * "type@..." id generation with "~n" suffixes for clashes, the room column as a running sum, the
 * absent marker, how positions are written, natural room order, which top-level fields are kept,
 * and refusals. Small files come from oneTypeFile. The malformed cases instead load the worked
 * example with campaignFixture and overwrite one spot by JSON pointer. Structural faults surface
 * through thrownChain as a chain of messages headed "invalid columnar campaign". isColumnar is
 * checked as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "campaign_test_support.h"
#include "world/campaign/columnar.h"

namespace twinnel::world {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::campaignFixture;
using testing::thrownChain;

nlohmann::json item(const std::string& type, nlohmann::json position, nlohmann::json config) {
  return {{"type", type}, {"position", std::move(position)}, {"config", std::move(config)}};
}

// Item ids come out in the object's key order, which for nlohmann::json is sorted order, not file
// order.
std::vector<std::string> itemIds(const nlohmann::json& room) {
  std::vector<std::string> ids;
  for (const auto& [id, value] : room.at("items").items()) ids.push_back(id);
  return ids;
}

// A one-room file whose single type has the given columns.
nlohmann::json oneTypeFile(const std::string& type, nlohmann::json columns, int roomCount = 1) {
  // The rooms are named room0 up to room{roomCount-1}. metaCols carries only the id column, so the
  // decoded rooms have no planet unless a test adds one.
  nlohmann::json roomIndex = nlohmann::json::array();
  for (int t = 0; t < roomCount; ++t) roomIndex.push_back("room" + std::to_string(t));
  // "!@" is this file's absent marker, so an "!@" entry in a column means the item has no such
  // field.
  return {{"_enc", "col1"},
          {"_absent", "!@"},
          {"locator", {{"userId", "u"}, {"campaignName", "c"}, {"version", 1}}},
          {"rooms", {{"roomIndex", roomIndex}, {"metaCols", {{"id", roomIndex}}}, {"columns", {{type, std::move(columns)}}}}}};
}

TEST(DecodeColumnar, WorkedExampleGivesTheRoomWithItsGeneratedIdsInOrder) {
  const Campaign campaign = decodeColumnar(campaignFixture("worked_example.col1.json"));

  EXPECT_EQ(campaign.locator, originalCampaignLocator());
  ASSERT_EQ(campaign.rooms.size(), 1u);
  const nlohmann::json& room = campaign.rooms.at("ruradorari15");
  // Both walls share this tile list.
  const std::vector<std::string> tiles{"plain", "plain", "armour", "shield", "shield", "armour", "plain", "plain"};
  const nlohmann::json expected = {
      {"color", {{"hue", "cyan"}, {"shade", "basic"}}},
      {"id", "ruradorari15"},
      {"planet", "ruradorari"},
      {"items",
       {{"door@111mivd", item("door", {{"x", 0}, {"y", 0}, {"z", 0}}, {{"direction", "towards"}, {"toRoom", "ruradorari13"}})},
        {"door@113pnem", item("door", {{"x", 0}, {"y", 8}, {"z", 0}}, {{"direction", "away"}, {"toRoom", "ruradorari16"}})},
        {"floor@111mivd", item("floor", {{"x", 0}, {"y", 0}, {"z", 0}},
                               {{"floorType", "standable"}, {"scenery", "ruradorari"}, {"times", {{"x", 2}, {"y", 8}}}})},
        {"wall@111mivd", item("wall", {{"x", 0}, {"y", 0}, {"z", 0}}, {{"direction", "right"}, {"tiles", tiles}})},
        {"wall@n3mmvj", item("wall", {{"x", 2}, {"y", 0}, {"z", 0}}, {{"direction", "left"}, {"tiles", tiles}})}}}};
  EXPECT_EQ(room, expected);
  EXPECT_THAT(itemIds(room), ElementsAre("door@111mivd", "door@113pnem", "floor@111mivd", "wall@111mivd", "wall@n3mmvj"));
  // The decoded room holds no "meta" or "height" key because the fixture supplies neither.
  EXPECT_FALSE(room.contains("meta"));
  EXPECT_FALSE(room.contains("height"));
}

TEST(DecodeColumnar, CanonicalTextSortsFieldsAtEveryDepth) {
  const Campaign campaign = decodeColumnar(campaignFixture("worked_example.col1.json"));
  const std::string text = campaign.rooms.at("ruradorari15").dump();
  // dump() writes object keys sorted at every depth, and whole-number positions appear as
  // integers.
  EXPECT_THAT(text, ::testing::StartsWith(R"({"color":{"hue":"cyan","shade":"basic"},"id":"ruradorari15","items":{"door@111mivd":{"config":{"direction":"towards","toRoom":"ruradorari13"},"position":{"x":0,"y":0,"z":0},"type":"door"})"));
}

TEST(DecodeColumnar, ItemsAtTheSameSpotGetSuffixesButOtherTypesDoNot) {
  // Three walls and a floor share the origin, all without stored ids. Only the repeated wall id
  // needs suffixes, since the floor's id starts with a different type.
  nlohmann::json file = oneTypeFile("wall", {{"room", {0, 0, 0}}, {"id", {"!@", "!@", "!@"}}, {"x", {0, 0, 0}}, {"y", {0, 0, 0}}, {"z", {0, 0, 0}}});
  file["rooms"]["columns"]["floor"] = {{"room", {0}}, {"id", {"!@"}}, {"x", {0}}, {"y", {0}}, {"z", {0}}};
  const Campaign campaign = decodeColumnar(file);
  const nlohmann::json& room = campaign.rooms.at("room0");
  // Sorted order puts the floor first, then the walls as base, ~1 and ~2.
  EXPECT_THAT(itemIds(room), ElementsAre("floor@111mivd", "wall@111mivd", "wall@111mivd~1", "wall@111mivd~2"));
}

TEST(DecodeColumnar, SuffixesSkipIdsAlreadyStored) {
  // The stored "wall@111mivd~1" belongs to the item at x 5. The two generated ids skip it: the
  // first gets the base and the second gets ~2.
  const nlohmann::json file = oneTypeFile(
      "wall", {{"room", {0, 0, 0}}, {"id", {"wall@111mivd~1", "!@", "!@"}}, {"x", {5, 0, 0}}, {"y", {0, 0, 0}}, {"z", {0, 0, 0}}});
  const Campaign campaign = decodeColumnar(file);
  const nlohmann::json& room = campaign.rooms.at("room0");
  EXPECT_THAT(itemIds(room), ElementsAre("wall@111mivd", "wall@111mivd~1", "wall@111mivd~2"));
  EXPECT_EQ(room.at("items").at("wall@111mivd~1").at("position").at("x"), 5);
}

TEST(DecodeColumnar, StoredIdsAreUsedAsTheyAreEvenWhenTheyLookGenerated) {
  // A stored id is used as it is, even when it looks like another type's generated id.
  const nlohmann::json file =
      oneTypeFile("block", {{"room", {0, 0}}, {"id", {"door@111mivd", "b2"}}, {"x", {3, 4}}, {"y", {0, 0}}, {"z", {0, 0}}});
  const Campaign campaign = decodeColumnar(file);
  const nlohmann::json& room = campaign.rooms.at("room0");
  EXPECT_THAT(itemIds(room), ElementsAre("b2", "door@111mivd"));
  EXPECT_EQ(room.at("items").at("door@111mivd").at("type"), "block");
}

TEST(DecodeColumnar, RoomColumnIsARunningSum) {
  // The room column holds steps: 5, then 5-3 = 2, then 2+0 = 2, so item a lands in room5 and items
  // b and c in room2. roomCount 6 makes index 5 valid.
  const nlohmann::json file = oneTypeFile(
      "spring", {{"room", {5, -3, 0}}, {"id", {"a", "b", "c"}}, {"x", {0, 1, 2}}, {"y", {0, 0, 0}}, {"z", {0, 0, 0}}}, 6);
  const Campaign campaign = decodeColumnar(file);
  EXPECT_THAT(itemIds(campaign.rooms.at("room5")), ElementsAre("a"));
  EXPECT_THAT(itemIds(campaign.rooms.at("room2")), ElementsAre("b", "c"));
}

TEST(DecodeColumnar, AbsentConfigFieldsAreLeftOutAndOthersTakenAsTheyAre) {
  // The "!@" marker leaves a config field out, while JSON null and arrays are copied through
  // unchanged.
  const nlohmann::json file = oneTypeFile("monster", {{"room", {0, 0}},
                                                      {"id", {"m1", "m2"}},
                                                      {"x", {1.5, 2}},
                                                      {"y", {0, 0}},
                                                      {"z", {0.125, 0}},
                                                      {"which", {"dalek", "cyberman"}},
                                                      {"startDirection", {"!@", "left"}},
                                                      {"activated", {nullptr, {1, "x"}}}});
  const Campaign campaign = decodeColumnar(file);
  const nlohmann::json& items = campaign.rooms.at("room0").at("items");
  EXPECT_EQ(items.at("m1").at("config"), (nlohmann::json{{"which", "dalek"}, {"activated", nullptr}}));
  EXPECT_EQ(items.at("m2").at("config"), (nlohmann::json{{"which", "cyberman"}, {"startDirection", "left"}, {"activated", {1, "x"}}}));
  // Fractional positions such as 1.5 and 0.125 stay fractional.
  EXPECT_EQ(items.at("m1").at("position"), (nlohmann::json{{"x", 1.5}, {"y", 0}, {"z", 0.125}}));
}

TEST(DecodeColumnar, WholePositionsAreWrittenAsIntegers) {
  // 2.0 is written as 2 and -0.0 as 0 without a sign, and the text itself is compared.
  const nlohmann::json file = oneTypeFile("spring", {{"room", {0}}, {"id", {"s"}}, {"x", {2.0}}, {"y", {-0.0}}, {"z", {1}}});
  EXPECT_EQ(decodeColumnar(file).rooms.at("room0").at("items").at("s").at("position").dump(), R"({"x":2,"y":0,"z":1})");
}

TEST(DecodeColumnar, RoomsComeOutInNaturalOrder) {
  nlohmann::json file = oneTypeFile("spring", {{"room", nlohmann::json::array()}, {"id", nlohmann::json::array()},
                                               {"x", nlohmann::json::array()}, {"y", nlohmann::json::array()},
                                               {"z", nlohmann::json::array()}});
  // Ids differ in case and in number width, so the order must compare digit runs as numbers and
  // ignore case.
  file["rooms"]["roomIndex"] = {"ruradorari10", "Ruradorari3", "ruradorari2", "jail1"};
  file["rooms"]["metaCols"] = {{"planet", {"ruradorari", "ruradorari", "ruradorari", "jail"}}};
  std::vector<std::string> order;
  for (const auto& [id, room] : decodeColumnar(file).rooms) order.push_back(id);
  // jail1 comes first, and ruradorari2 precedes Ruradorari3 and ruradorari10.
  EXPECT_THAT(order, ElementsAre("jail1", "ruradorari2", "Ruradorari3", "ruradorari10"));
}

TEST(DecodeColumnar, KeepsOtherTopLevelFieldsAndDropsTheEncodingOnes) {
  nlohmann::json file = campaignFixture("worked_example.col1.json");
  // A top-level field the decoder doesn't use is carried into otherFields, with its keys sorted
  // like any JSON object.
  file["author notes"] = {{"z", 1}, {"a", 2}};
  const Campaign campaign = decodeColumnar(file);
  EXPECT_EQ(campaign.otherFields, (nlohmann::json{{"author notes", {{"a", 2}, {"z", 1}}}}));
  // The fixture has no "meta", so meta stays empty.
  EXPECT_FALSE(campaign.meta.has_value());
}

TEST(DecodeColumnar, UnknownEncodingIsRefused) {
  nlohmann::json file = campaignFixture("worked_example.col1.json");
  file["_enc"] = "col2";
  // An unknown version gives a single message, not wrapped under "invalid columnar campaign".
  EXPECT_THAT(thrownChain([&] { (void)decodeColumnar(file); }), ElementsAre("unknown columnar encoding version: col2"));
}

TEST(IsColumnar, AnswersWhetherTheObjectNamesAnEncoding) {
  // Any "_enc" key counts, whatever version it names. Non-objects are false even if they contain
  // the string.
  EXPECT_TRUE(isColumnar({{"_enc", "col9"}}));
  EXPECT_FALSE(isColumnar({{"rooms", nlohmann::json::object()}}));
  EXPECT_FALSE(isColumnar(nlohmann::json::array({"_enc"})));
}

struct MalformedCase {
  std::string name;
  nlohmann::json::json_pointer where;
  nlohmann::json value;
  std::string reason;
};

class DecodeColumnarMalformed : public ::testing::TestWithParam<MalformedCase> {};

// Every structural fault is reported under "invalid columnar campaign" with the fault as cause,
// and none of them yields a campaign.
TEST_P(DecodeColumnarMalformed, FailsWithAChainedError) {
  nlohmann::json file = campaignFixture("worked_example.col1.json");
  // operator[] with a JSON pointer creates missing parts of the path, which is how "/rooms/extra"
  // is added. A nullptr value replaces whatever was there.
  file[GetParam().where] = GetParam().value;
  const std::vector<std::string> chain = thrownChain([&] { (void)decodeColumnar(file); });
  // At least the heading and one cause. The last message is matched by substring.
  ASSERT_GE(chain.size(), 2u);
  EXPECT_EQ(chain.front(), "invalid columnar campaign");
  EXPECT_THAT(chain.back(), HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeColumnarMalformed,
    ::testing::Values(
        MalformedCase{"AbsentMarkerNotAString", "/_absent"_json_pointer, 7, "_absent is not a string"},
        MalformedCase{"NoRooms", "/rooms"_json_pointer, nullptr, "file.rooms is not an object"},
        MalformedCase{"UnknownRoomsPart", "/rooms/extra"_json_pointer, 1, "rooms has an unknown part extra"},
        MalformedCase{"RoomIndexNotAnArray", "/rooms/roomIndex"_json_pointer, {{"a", 1}}, "rooms.roomIndex is not an array"},
        MalformedCase{"RoomIdNotAString", "/rooms/roomIndex/0"_json_pointer, 15, "roomIndex entry 0 is not a string"},
        MalformedCase{"DuplicateRoomId", "/rooms/roomIndex"_json_pointer, {"a", "a"}, "roomIndex names room a twice"},
        MalformedCase{"MetaColumnTooShort", "/rooms/metaCols/planet"_json_pointer, nlohmann::json::array(),
                      "metaCols.planet is not an array with one entry per room"},
        MalformedCase{"TypeNotAnObject", "/rooms/columns/door"_json_pointer, {1, 2}, "columns.door is not an object"},
        MalformedCase{"XHoldsAString", "/rooms/columns/door/x/1"_json_pointer, "0", "columns.door item 1 x is not a number"},
        MalformedCase{"RoomHoldsAnObject", "/rooms/columns/wall/room/0"_json_pointer, {{"r", 0}},
                      "columns.wall item 0 room is not a number"},
        MalformedCase{"RoomNotWhole", "/rooms/columns/wall/room/0"_json_pointer, 0.5, "is not a whole number"},
        MalformedCase{"RoomBeyondTheIndex", "/rooms/columns/door/room/1"_json_pointer, 1, "leads to room number 1"},
        MalformedCase{"RoomBelowZero", "/rooms/columns/door/room/0"_json_pointer, -1, "leads to room number -1"},
        MalformedCase{"RoomHugeStep", "/rooms/columns/door/room/0"_json_pointer, 1e300, "is not a whole number"},
        MalformedCase{"MissingZ", "/rooms/columns/floor/z"_json_pointer, nullptr, "columns.floor.z is not an array"},
        MalformedCase{"UnequalLengths", "/rooms/columns/door/toRoom"_json_pointer, {"a"},
                      "columns.door.toRoom has 1 entries where room has 2"},
        MalformedCase{"ConfigColumnNotAnArray", "/rooms/columns/floor/scenery"_json_pointer, "ruradorari",
                      "columns.floor.scenery is not an array"},
        MalformedCase{"IdNotAString", "/rooms/columns/door/id/0"_json_pointer, 12, "columns.door item 0 id is not a string"},
        MalformedCase{"CollidingStoredIds", "/rooms/columns/door/id"_json_pointer, {"d", "d"},
                      "room ruradorari15 has two items with id d"},
        MalformedCase{"StoredIdCollidesWithGenerated", "/rooms/columns/wall/id/1"_json_pointer, "wall@111mivd",
                      "room ruradorari15 has two items with id wall@111mivd"},
        MalformedCase{"NoLocator", "/locator"_json_pointer, nullptr, "campaign locator needs version"},
        MalformedCase{"MetaWithoutPublished", "/meta"_json_pointer, {{"publish", true}}, "campaign meta needs a boolean published"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(DecodeColumnar, NonFiniteNumbersAreRefused) {
  nlohmann::json file = campaignFixture("worked_example.col1.json");
  // Parsed JSON text cannot hold infinity, but a json double can, so the decoder checks that
  // numbers are finite as well.
  file["rooms"]["columns"]["floor"]["y"][0] = std::numeric_limits<double>::infinity();
  const std::vector<std::string> chain = thrownChain([&] { (void)decodeColumnar(file); });
  EXPECT_THAT(chain.back(), HasSubstr("columns.floor item 0 y is not a finite number"));
}

TEST(DecodeColumnar, AnotherAbsentMarkerIsHonoured) {
  // With "--" as the marker, "--" marks the first id absent so it is generated, while "!@" becomes
  // an ordinary stored id that sorts before "spring@...".
  nlohmann::json file = oneTypeFile("spring", {{"room", {0, 0}}, {"id", {"--", "!@"}}, {"x", {0, 1}}, {"y", {0, 0}}, {"z", {0, 0}}});
  file["_absent"] = "--";
  EXPECT_THAT(itemIds(decodeColumnar(file).rooms.at("room0")), ElementsAre("!@", "spring@111mivd"));
}

}  // namespace
}  // namespace twinnel::world
