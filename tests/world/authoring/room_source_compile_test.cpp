/*
 * Checks that room source text compiles to room descriptions and that faulty text is reported. The
 * single-room tests pass a text through compiledDescription and inspect the JSON it yields: walls
 * derived around doors, given tiles, door placement and extras, floors, config values and
 * generated ids. A parameterised suite feeds each malformed text to compileRoomSource and expects
 * no room and exactly one problem of the form file:line: message. The tree tests read whole
 * folders with readRoomSourceTree, which keeps the rooms that compile beside the problems of the
 * others and throws Error when the folder is absent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "authoring_fixtures.h"
#include "world/authoring/room_source_tree.h"
#include "world/campaign/campaign_forms.h"
#include "world/campaign/columnar.h"
#include "world/campaign_test_support.h"

namespace twinnel::world {
namespace {

using authoring_fixtures::compiledDescription;
using authoring_fixtures::sourceTreePath;

// The items of the description whose type and config direction are those given.
std::vector<nlohmann::json> compiledItemsFacing(const nlohmann::json& room, std::string_view type,
                                                std::string_view direction) {
  std::vector<nlohmann::json> found;
  // Items are visited in the order of the object's keys, which nlohmann::json keeps sorted, so an
  // index into the result follows how the compiled ids sort. An item whose config has no direction
  // matches only an empty direction, since value() falls back to an empty string.
  for (const auto& [id, item] : room["items"].items()) {
    if (item["type"] == type && item["config"].value("direction", "") == direction) found.push_back(item);
  }
  return found;
}

TEST(RoomSourceCompile, TheCorridorSourceCompilesToTheRoomOfTheWorkedExample) {
  const RoomSourceTree tree = readRoomSourceTree(sourceTreePath("worked_example"));
  // Asserting no problems first makes a compile error fail here rather than as a room mismatch
  // below.
  ASSERT_EQ(tree.problems, std::vector<std::string>{});
  // The compiled rooms are encoded to the columnar form and decoded again below, so the comparison
  // with the fixture also covers that round trip.
  const nlohmann::json encoded = encodeColumnar(campaignFromRooms(tree.rooms));
  const Campaign expected = campaignFromText(testing::readCampaignFixture("worked_example.col1.json"));

  EXPECT_EQ(decodeColumnar(encoded).rooms, expected.rooms);
  // Every id is one that decoding generates, so the file stores none.
  for (const auto& [type, columns] : encoded["rooms"]["columns"].items()) {
    // The type is streamed into the failure so a stored id names the item type whose column held
    // it.
    for (const nlohmann::json& id : columns["id"]) EXPECT_EQ(id, kAbsentMarker) << type;
  }
}

TEST(RoomSourceCompile, DoorsBreakDerivedWallsWhoseTilesCountFromTheSidesFirstBlock) {
  const nlohmann::json room =
      compiledDescription("room r\nplanet ruradorari\ncolour white basic\nsize 8 2\nnowall away\ndoor towards 3 -> s\n");
  // Size 8 × 2 makes the towards side 8 blocks long along x; the door at offset 3 takes blocks 3
  // and 4, leaving one wall of three blocks at x = 0 and one at x = 5.
  const auto walls = compiledItemsFacing(room, "wall", "towards");
  ASSERT_EQ(walls.size(), 2U);
  EXPECT_EQ(walls[0]["position"], nlohmann::json({{"x", 0}, {"y", 0}, {"z", 0}}));
  EXPECT_EQ(walls[0]["config"]["tiles"], nlohmann::json({"plain", "plain", "armour"}));
  EXPECT_EQ(walls[1]["position"], nlohmann::json({{"x", 5}, {"y", 0}, {"z", 0}}));
  // The second wall's tiles are those of side blocks 5 to 7, not 0 to 2, which is why it starts
  // with armour while the first wall ends with it.
  EXPECT_EQ(walls[1]["config"]["tiles"], nlohmann::json({"armour", "plain", "plain"}));
  // nowall away leaves that side with no wall item at all.
  EXPECT_THAT(compiledItemsFacing(room, "wall", "away"), ::testing::IsEmpty());
  // The left side lies at x = 8, the room's far edge along x.
  EXPECT_EQ(compiledItemsFacing(room, "wall", "left")[0]["position"], nlohmann::json({{"x", 8}, {"y", 0}, {"z", 0}}));
}

TEST(RoomSourceCompile, GivenTilesFillTheWallsBetweenTheDoorsInOrder) {
  const nlohmann::json room = compiledDescription(
      "room r\nplanet jail\ncolour white basic\nsize 2 5\ndoor left 1 -> s\nwalls left bars cowboy bars\n");
  // Size 2 × 5 makes the left side 5 blocks long; the door at 1 takes blocks 1 and 2, so walls
  // cover block 0 and blocks 3 to 4, at x = 2.
  const auto walls = compiledItemsFacing(room, "wall", "left");
  ASSERT_EQ(walls.size(), 2U);
  // The three given tiles are dealt out in order: bars to the one-block wall, then cowboy and bars
  // to the two-block wall.
  EXPECT_EQ(walls[0]["config"]["tiles"], nlohmann::json({"bars"}));
  EXPECT_EQ(walls[1]["position"], nlohmann::json({{"x", 2}, {"y", 3}, {"z", 0}}));
  EXPECT_EQ(walls[1]["config"]["tiles"], nlohmann::json({"cowboy", "bars"}));
}

TEST(RoomSourceCompile, DoorsTakeTheirPlaceOnTheSideAndTheirExtras) {
  const nlohmann::json room = compiledDescription(
      "room r\nplanet egyptus\ncolour white basic\nsize 4 6\nheight 12\n"
      "door away 1 z=2 -> s id=up toDoor=down toSubRoom=left\n");
  // The height line is copied to the room's height field.
  EXPECT_EQ(room["height"], 12);
  EXPECT_EQ(room["items"]["up"], nlohmann::json::parse(R"({"type":"door","position":{"x":1,"y":6,"z":2},
      "config":{"direction":"away","toRoom":"s","toDoor":"down","meta":{"toSubRoom":"left"}}})"));
}

TEST(RoomSourceCompile, GivenFloorsReplaceTheDerivedOneAndOnlyStandableFloorsShowScenery) {
  const nlohmann::json room = compiledDescription(
      "room r\nplanet safari\ncolour white basic\nsize 4 4\nfloor 0 0 2 4 standable\nfloor 2 0 1 4 deadly\n"
      "floor 3 0 1 4 standable jail\n");
  // Only floor configs are collected and matched unordered, as the keys the compiler gives the
  // floors are not checked.
  std::vector<nlohmann::json> floors;
  for (const auto& [id, item] : room["items"].items()) {
    if (item["type"] == "floor") floors.push_back(item["config"]);
  }
  // The given floors replace the derived one, so exactly three remain, each with its width and
  // depth as times. A standable floor without scenery takes the room's planet, safari; the deadly
  // floor has none; the standable jail floor keeps jail.
  EXPECT_THAT(floors, ::testing::UnorderedElementsAre(
                          nlohmann::json::parse(R"({"floorType":"standable","scenery":"safari","times":{"x":2,"y":4}})"),
                          nlohmann::json::parse(R"({"floorType":"deadly","times":{"x":1,"y":4}})"),
                          nlohmann::json::parse(R"({"floorType":"standable","scenery":"jail","times":{"x":1,"y":4}})")));
}

TEST(RoomSourceCompile, ConfigValuesAreTheirJsonOrElseBareText) {
  const nlohmann::json room = compiledDescription(
      "room r\nplanet market\ncolour white basic\nsize 4 4\n"
      "item e emitter 1 1 0.5 emits={\"type\": \"ball\"} period=1000 maximum=null sound=\"a # b\" "
      "whenPlayerInside=true # not config\n");
  EXPECT_EQ(room["items"]["e"]["position"], nlohmann::json({{"x", 1}, {"y", 1}, {"z", 0.5}}));
  // Each value is read as JSON: an object, a number, null, true and a quoted string in which #
  // stays text, while the trailing # not config is left out of the config.
  EXPECT_EQ(room["items"]["e"]["config"], nlohmann::json::parse(R"({"emits":{"type":"ball"},"period":1000,
      "maximum":null,"sound":"a # b","whenPlayerInside":true})"));
}

TEST(RoomSourceCompile, ItemsOfOneTypeAtOnePlaceGetSuffixedIdsAndNamedIdsStayClear) {
  const nlohmann::json room = compiledDescription(
      "room r\nplanet market\ncolour white basic\nsize 4 4\nitem - spring 0 0 0\nitem - spring 0 0 0\n"
      "item spring@111mivd~2 ball 3 3 0\nitem - spring 0 0 0\n");
  // Three unnamed springs at 0 0 0 share one generated base id; the first takes it bare and the
  // others take ~1 and then ~3, because ~2 is already used by the named ball.
  for (const char* id : {"spring@111mivd", "spring@111mivd~1", "spring@111mivd~3"}) {
    EXPECT_EQ(room["items"][id]["type"], "spring") << id;
  }
  EXPECT_EQ(room["items"]["spring@111mivd~2"]["type"], "ball");
}

// One parameter of RoomSourceParseErrors: name becomes the test name, text is the whole source and
// problem the one message expected.
struct ParseErrorCase {
  std::string name;
  std::string text;
  std::string problem;
};

class RoomSourceParseErrors : public ::testing::TestWithParam<ParseErrorCase> {};

TEST_P(RoomSourceParseErrors, NameTheFileAndLine) {
  // The file name given here begins every expected problem.
  const RoomCompilation compiled = compileRoomSource(GetParam().text, "test.room");
  EXPECT_FALSE(compiled.room);
  EXPECT_EQ(compiled.problems, std::vector<std::string>{GetParam().problem});
}

const std::string kHead = "room r\nplanet ruradorari\ncolour white basic\nsize 2 2\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, RoomSourceParseErrors,
    ::testing::Values(
        ParseErrorCase{"unknownKeyword", kHead + "window 1\n", "test.room:5: \"window\" is not a keyword of a room source"},
        ParseErrorCase{"unknownPlanet", "room r\nplanet mars\ncolour white basic\nsize 2 2\n",
                       "test.room:2: \"mars\" is not a known planet"},
        ParseErrorCase{"unknownShade", "room r\nplanet jail\ncolour white bright\nsize 2 2\n",
                       "test.room:3: \"bright\" is not a known shade"},
        ParseErrorCase{"fractionalSize", "room r\nplanet jail\ncolour white basic\nsize 2.5 2\n",
                       "test.room:4: the size along x must be a whole number"},
        ParseErrorCase{"positionOffTheEighths", kHead + "\n# a block\nitem - block 0.1 0 0\n",
                       "test.room:7: x must be a whole number of eighths of a block, not 0.1"},
        ParseErrorCase{"doorWithoutArrow", kHead + "door left 0 beta\n",
                       "test.room:5: expected \"door <side> <offset> [z=<blocks>] -> <room> [id=..] [toDoor=..] "
                       "[toSubRoom=..]\""},
        ParseErrorCase{"unknownDoorExtra", kHead + "door left 0 -> s colour=red\n",
                       "test.room:5: a door knows id=, toDoor= and toSubRoom=, not colour="},
        ParseErrorCase{"unclosedJson", kHead + "item - block 0 0 0 times={\"x\":2\n", "test.room:5: a bracket is not closed"},
        ParseErrorCase{"unclosedString", kHead + "item - pickup 0 0 0 markdown=\"hello\n",
                       "test.room:5: a quoted string is not closed"},
        ParseErrorCase{"notKeyValue", kHead + "item - block 0 0 0 organic\n", "test.room:5: \"organic\" is not key=value"},
        ParseErrorCase{"keyTwice", kHead + "item - block 0 0 0 style=book style=tower\n",
                       "test.room:5: the config key style is given twice"},
        ParseErrorCase{"planetTwice", kHead + "planet jail\n", "test.room:5: planet was already given on line 2"},
        ParseErrorCase{"noSizeLine", "room r\nplanet jail\ncolour white basic\n", "test.room: the file has no size line"},
        ParseErrorCase{"roomLineNotFirst", "planet jail\nroom r\nplanet jail\ncolour white basic\nsize 2 2\n",
                       "test.room:1: the file must begin with its room line"},
        ParseErrorCase{"wallAsItem", kHead + "item - wall 0 0 0\n",
                       "test.room:5: a wall is written with the walls keyword, not as an item"},
        ParseErrorCase{"programMadeType", kHead + "item - portal 0 0 0\n",
                       "test.room:5: \"portal\" is not an item type of a room"},
        ParseErrorCase{"sceneryOnADeadlyFloor", kHead + "floor 0 0 2 2 deadly jail\n",
                       "test.room:5: only a standable floor shows a scenery"},
        ParseErrorCase{"doorOffItsSide", kHead + "door towards 1 -> s\n",
                       "test.room:5: the door does not fit on the towards side, which is 2 blocks long"},
        ParseErrorCase{"doorsOverlapping", "room r\nplanet jail\ncolour white basic\nsize 2 4\ndoor left 0 -> s\ndoor left 1 -> t\n",
                       "test.room:6: the door overlaps another door on the left side"},
        ParseErrorCase{"tilesMiscounted", kHead + "walls right bars\n",
                       "test.room:5: the right side has 2 wall blocks, but 1 tiles are given"},
        ParseErrorCase{"tilesOnAnOpenSide", kHead + "nowall right\nwalls right bars bars\n",
                       "test.room:6: the right side has no wall to tile"},
        ParseErrorCase{"itemIdTwice", kHead + "item b block 0 0 0\nitem b block 1 1 0\n",
                       "test.room:6: room \"r\": the item id \"b\" is already used on line 5"}),
    [](const ::testing::TestParamInfo<ParseErrorCase>& testCase) { return testCase.param.name; });

TEST(RoomSourceTree, CollectsTheProblemsOfEveryFileAndKeepsTheRoomsThatCompile) {
  // The parse_errors folder holds one room that compiles, fine, and broken.room, whose two
  // problems show that a file's compilation goes on past its first faulty line.
  const RoomSourceTree tree = readRoomSourceTree(sourceTreePath("parse_errors"));
  ASSERT_EQ(tree.rooms.size(), 1U);
  EXPECT_EQ(tree.rooms[0].id(), "fine");
  ASSERT_EQ(tree.problems.size(), 2U);
  // EndsWith checks only from the file name on, so the folder part of the path does not enter the
  // comparison.
  EXPECT_THAT(tree.problems[0], ::testing::EndsWith("broken.room:3: \"purple\" is not a known hue"));
  EXPECT_THAT(tree.problems[1], ::testing::EndsWith("broken.room:6: \"upwards\" is not a side (right, left, towards or away)"));
}

TEST(RoomSourceTree, FailsForAFolderThatIsNotThere) {
  // A missing folder is an exception rather than an entry in the problem list.
  EXPECT_THROW(readRoomSourceTree(sourceTreePath("no_such_folder")), Error);
}

}  // namespace
}  // namespace twinnel::world
