/*
 * Checks the messages configFromJson and itemDescriptionFromJson throw for bad input. failureChain
 * turns a thrown error into its chain of messages, outermost first, and the parameterised test
 * compares only the outermost one. One set of cases pins messages that must match the game's text
 * exactly, including its wording for unknown activation and movement values. The other pins this
 * reader's own messages, which name the item type and the path of the failing field, such as
 * modifies[1].expectType or times.x. Two further tests show that an emitter wraps its emitted
 * item's failure, while an item description passes its config's failure through unwrapped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/catalogue/config_json.h"
#include "world/catalogue/item_description.h"
#include "world/error.h"

namespace twinnel::world {
namespace {

using nlohmann::json;

// Catches any std::exception, so Error and JSON failures alike become a chain of messages.
std::vector<std::string> failureChain(ItemType type, std::string_view config) {
  try {
    configFromJson(type, json::parse(config));
  } catch (const std::exception& error) {
    return errorChain(error);
  }
  // A sentinel message, rather than an empty vector, makes a case that reads without failing show
  // up as a plain message mismatch.
  return {"(read without failing)"};
}

// name becomes the test's suffix, and message is the exact expected outermost message.
struct FailureCase {
  std::string_view name;
  ItemType type;
  std::string_view config;
  std::string_view message;
};

class ConfigFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ConfigFailureTest, FailsWithItsMessage) {
  const FailureCase& failure = GetParam();
  const auto chain = failureChain(failure.type, failure.config);
  ASSERT_FALSE(chain.empty());
  // Only the outermost message is compared. In the game's messages a non-string value appears as
  // its JSON text, so activated true gives "unrecognised item.config.activated true".
  EXPECT_EQ(chain.front(), failure.message);
}

// The game's own messages, character for character.
INSTANTIATE_TEST_SUITE_P(
    GameMessages, ConfigFailureTest,
    ::testing::Values(
        FailureCase{"blockStyle", ItemType::block, R"({"style":"marble"})", "unknown block style"},
        FailureCase{"monsterKind", ItemType::monster, R"({"which":"dragon","movement":"clockwise","activated":"on"})",
                    "unknown monster type"},
        FailureCase{"sceneryCharacter", ItemType::sceneryPlayer, R"({"which":"charles"})",
                    "unknown sceneryPlayer character"},
        FailureCase{"activation", ItemType::monster, R"({"which":"dalek","movement":"clockwise","activated":"sometimes"})",
                    "unrecognised item.config.activated sometimes"},
        FailureCase{"platformActivation", ItemType::movingPlatform,
                    R"({"movement":"clockwise","activated":true,"startDirection":"left"})",
                    "unrecognised item.config.activated true"},
        FailureCase{"movement", ItemType::monster, R"({"which":"dalek","movement":"zigzag","activated":"on"})",
                    "this should be unreachable; movement= zigzag"},
        FailureCase{"platformMovement", ItemType::movingPlatform,
                    R"({"movement":"towards-analogue","activated":"on","startDirection":"left"})",
                    "this should be unreachable; movement= towards-analogue"}),
    [](const ::testing::TestParamInfo<FailureCase>& testCase) { return std::string(testCase.param.name); });

// Our own messages name the item type and the field.
INSTANTIATE_TEST_SUITE_P(
    InvalidValues, ConfigFailureTest,
    ::testing::Values(
        FailureCase{"notADirection", ItemType::conveyor, R"({"direction":"up"})",
                    R"(invalid conveyor config: direction "up" is not a direction)"},
        FailureCase{"directionNotAName", ItemType::lamp, R"({"direction":4})",
                    "invalid lamp config: direction must be a string, not 4"},
        FailureCase{"missingField", ItemType::lift, R"({"bottom":0})", "invalid lift config: top is missing"},
        FailureCase{"wrongType", ItemType::lift, R"({"bottom":0,"top":"high"})",
                    "invalid lift config: top must be a number, not high"},
        FailureCase{"notAnObject", ItemType::spring, "[]", "invalid spring config: must be an object, not []"},
        FailureCase{"unknownName", ItemType::floor, R"({"floorType":"lava"})",
                    R"(invalid floor config: floorType "lava" is not a known floor type)"},
        FailureCase{"nestedField", ItemType::block, R"({"style":"book","disappearing":{"on":"fly"}})",
                    R"(invalid block config: disappearing.on "fly" is not a known disappearing trigger)"},
        FailureCase{"listElement", ItemType::switchItem, R"({"modifies":[{"expectType":"block"},{"expectType":7}]})",
                    "invalid switch config: modifies[1].expectType must be a string, not 7"},
        FailureCase{"partialVector", ItemType::spikes, R"({"times":{"x":"two"}})",
                    "invalid spikes config: times.x must be a number, not two"},
        FailureCase{"startDirectionNeeded", ItemType::monster,
                    R"({"which":"cyberman","movement":"clockwise","activated":"on"})",
                    "invalid monster config: startDirection is missing; a cyberman needs one"},
        FailureCase{"startingPhase", ItemType::slidingDeadly, R"({"style":"spikyBall","startingPhase":3})",
                    "invalid slidingDeadly config: startingPhase must be 1 or 2, not 3"},
        FailureCase{"markdown", ItemType::pickup, R"({"gives":"scroll","source":"inline","markdown":5})",
                    "invalid pickup config: markdown must be a string or a list of strings, not 5"}),
    [](const ::testing::TestParamInfo<FailureCase>& testCase) { return std::string(testCase.param.name); });

TEST(ConfigFailures, AnEmittedItemThatFailsIsWrappedWithItsCause) {
  // The block inside emits has an unknown style, so the chain is exactly two messages: the
  // emitter's wrapper naming the emits field, then the block's own message as cause.
  const auto chain = failureChain(ItemType::emitter, R"({"period":100,"emits":{"type":"block","config":{"style":"x"}}})");
  EXPECT_EQ(chain, (std::vector<std::string>{"invalid emitter config: emits does not describe an item",
                                             "unknown block style"}));
}

TEST(ItemDescriptionFailures, ConfigFailuresSurfaceUnwrappedForTheRoomBuilder) {
  // The same bad block style, read as part of a whole item description, throws the block's own
  // message with no wrapper around it.
  const json item = json::parse(R"({"type":"block","position":{"x":0,"y":0,"z":0},"config":{"style":"x"}})");
  try {
    itemDescriptionFromJson(item);
    // FAIL ends the test if nothing is thrown; an exception other than Error is not caught here
    // and also fails the test.
    FAIL() << "read without failing";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "unknown block style");
  }
}

TEST(ItemDescriptionFailures, NameTheFieldOfTheDescription) {
  // An unknown type is a fault of the description itself, so the message names the description's
  // type field rather than any config.
  const json item = json::parse(R"({"type":"dragon","position":{"x":0,"y":0,"z":0},"config":{}})");
  try {
    itemDescriptionFromJson(item);
    FAIL() << "read without failing";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), R"(invalid item description: type "dragon" is not a known item type)");
  }
}

}  // namespace
}  // namespace twinnel::world
