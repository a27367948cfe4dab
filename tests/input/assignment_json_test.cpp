/*
 * Tests the JSON form of an InputAssignment and of the two direction settings through nlohmann's
 * conversions. Writing goes through assignment to json, and reading goes through
 * get<InputAssignment>(), which starts from the default assignment and overrides only the fields
 * present. The tests cover round trips of every preset, the field layout written, defaults for
 * absent fields, skipping of unknown actions, and the two kinds of exception for bad input: the
 * project's Error for unrecognised names and json::type_error for wrong JSON types.
 */
#include "input/input_assignment_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "input/input_settings.h"
#include "input/presets.h"
#include "world/error.h"

namespace twinnel::input {
namespace {

using nlohmann::json;

TEST(AssignmentJsonTest, EveryPresetRoundTrips) {
  for (const InputPreset& preset : inputPresets()) {
    const json written = preset.assignment;
    EXPECT_EQ(written.get<InputAssignment>(), preset.assignment) << preset.name;
    // The second read goes through dump and parse, so the check covers the text form as well as
    // the in-memory json value.
    EXPECT_EQ(json::parse(written.dump()).get<InputAssignment>(), preset.assignment) << preset.name;
  }
}

TEST(AssignmentJsonTest, WritesTheGamesFieldNames) {
  const json written = defaultInputAssignment();
  EXPECT_EQ(written.at("presses").at("jump"),
            json({{"keys", {" ", "`", "Z", "\\"}}, {"gamepadButtons", {0, 3}}}));
  EXPECT_EQ(written.at("presses").at("swop.zozo").at("keys"), json({"[", "A"}));
  EXPECT_EQ(written.at("axes"), json({{"x", {0}}, {"y", {1}}, {"xLook", {2}}, {"yLook", {3}}}));
  // A preset without hats writes an empty array under "xy" rather than leaving the field out.
  EXPECT_EQ(written.at("radialAxes"), json({{"xy", json::array()}}));
}

TEST(AssignmentJsonTest, AnEmptyRecordReadsAsTheDefault) {
  EXPECT_EQ(json::object().get<InputAssignment>(), defaultInputAssignment());
}

TEST(AssignmentJsonTest, AbsentFieldsReadAsTheirDefaults) {
  const auto read = json::parse(R"({"presses": {"fire": {"keys": ["Q"]}}, "axes": {"x": []}})").get<InputAssignment>();
  InputAssignment expected = defaultInputAssignment();
  // Only fire's keys change here: its default gamepadButtons stay in place, which shows that a
  // press entry missing a field keeps that field's default.
  pressesOf(expected, Action::fire).keys = {keyNamed("Q")};
  // An explicit empty array clears the x axis list, while y, xLook and yLook keep their defaults.
  expected.axes.x.clear();
  EXPECT_EQ(read, expected);
}

TEST(AssignmentJsonTest, SkipsActionsItDoesNotKnow) {
  const auto read = json::parse(R"({"presses": {"teleport": {"keys": ["Q"]}}})").get<InputAssignment>();
  EXPECT_EQ(read, defaultInputAssignment());
}

TEST(AssignmentJsonTest, RejectsUnrecognisedKeysAndWrongTypes) {
  // "Space" is not a recognised key name (the space key is named " "), so reading throws Error
  // rather than json::type_error.
  EXPECT_THROW(json::parse(R"({"presses": {"jump": {"keys": ["Space"]}}})").get<InputAssignment>(), Error);
  EXPECT_THROW(json::parse(R"({"axes": {"x": "0"}})").get<InputAssignment>(), json::type_error);
  // A top-level array is not an object, so nlohmann throws type_error before any field is read.
  EXPECT_THROW(json::array().get<InputAssignment>(), json::type_error);
}

TEST(InputSettingsJsonTest, ModesUseTheirNames) {
  EXPECT_EQ(json(InputDirectionMode::fourWay), "4-way");
  EXPECT_EQ(json("analogue").get<InputDirectionMode>(), InputDirectionMode::analogue);
  EXPECT_EQ(json(DirectionsRelativeTo::mixed), "mixed");
  EXPECT_EQ(json("screen").get<DirectionsRelativeTo>(), DirectionsRelativeTo::screen);
  // An unknown mode name throws the project's Error, not a json exception.
  EXPECT_THROW(json("diagonal").get<InputDirectionMode>(), Error);
}

}  // namespace
}  // namespace twinnel::input
