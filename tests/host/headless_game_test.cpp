/*
 * Each test fills in LaunchOptions, calls runHeadless over the four-room campaign and reads back
 * the JSON state dump the run wrote. Scripts and dumps live in a fresh temporary folder per test.
 * Checks compare dumps against each other, or look up characters, rooms and the event log inside
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "four_room_campaign.h"
#include "host/asset_table.h"
#include "host/headless_loop.h"
#include "world/error.h"

// The headless game as scripts drive it: input from a script, a recording of the run, its
// replay, and the state dump they are judged by.

namespace twinnel::host {
namespace {

namespace fs = std::filesystem;

using testing::fileText;

// Static, so the table is built from the packed campaign once and shared by every test.
const AssetTable& fourRoomAssets() {
  static const AssetTable table(testing::fourRoomCampaignAssets().packed());
  return table;
}

// A folder of its own for each test, emptied first.
fs::path scratchFolder() {
  // The folder is named after the test's own name under the system temp directory. Removing it
  // first keeps files from an earlier run out of the comparisons.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path folder = fs::temp_directory_path() / (std::string("twinnel-") + test->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Returns the path so that writing the file and setting an option can happen in one expression.
fs::path writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path) << text;
  return path;
}

// Zozo's item record inside the room the dump lists for Zozo. at() throws if any step is missing.
nlohmann::json zozoIn(const nlohmann::json& dump) {
  return dump.at("gameState").at("characterRooms").at("zozo").at("items").at("zozo");
}

// Right is held from 0 to 600 ms, jump from 300 to 350 and away from 900 to 1300, so the last
// change falls at 1300 ms.
constexpr const char* kWalkAndJump =
    "twinnel-input 1\n"
    "at 0 hold right 600\n"
    "at 300 hold jump 50\n"
    "at 900 hold away 400\n";

TEST(HeadlessGame, AScriptMovesTheCharacterAndTheDumpShowsIt) {
  const fs::path folder = scratchFolder();
  LaunchOptions options;
  options.headless = true;
  options.script = writeFile(folder / "walk.txt", kWalkAndJump);
  options.dumpState = folder / "still.json";
  // One frame captures Zozo's state before the script has moved him.
  options.frames = 1;
  runHeadless(options, fourRoomAssets());
  const nlohmann::json before = zozoIn(nlohmann::json::parse(fileText(folder / "still.json")));

  // With no frame count, the run lasts until the script's last change has been played.
  options.frames.reset();
  options.dumpState = folder / "after.json";
  const HeadlessOutcome outcome = runHeadless(options, fourRoomAssets());
  EXPECT_GT(outcome.frames, 54) << "runs until the last change has been played";
  const nlohmann::json after = zozoIn(nlohmann::json::parse(fileText(folder / "after.json")));
  EXPECT_NE(after.at("state").at("box"), before.at("state").at("box"));
}

TEST(HeadlessGame, AReplayOfARecordedRunEndsInTheSameState) {
  const fs::path folder = scratchFolder();
  LaunchOptions recorded;
  recorded.headless = true;
  recorded.script = writeFile(folder / "walk.txt", kWalkAndJump);
  recorded.frames = 150;
  // The recording made over these 150 frames is replayed with no script or frame count. The replay
  // must run exactly the recorded 150 frames and write a dump identical byte for byte.
  recorded.record = folder / "run.rec";
  recorded.dumpState = folder / "recorded.json";
  runHeadless(recorded, fourRoomAssets());

  LaunchOptions replayed;
  replayed.headless = true;
  replayed.replay = folder / "run.rec";
  replayed.dumpState = folder / "replayed.json";
  const HeadlessOutcome outcome = runHeadless(replayed, fourRoomAssets());
  EXPECT_EQ(outcome.frames, 150) << "a recording runs all its frames";
  EXPECT_EQ(fileText(folder / "replayed.json"), fileText(folder / "recorded.json"));
}

// The milestones of a dump's log, as "event:detail".
std::vector<std::string> milestones(const nlohmann::json& dump) {
  // Uses the event's roomId when it has one, else its dyingCharacterName, else an empty detail. A
  // room change reads as "characterChangedRoom:ruradorari13" and a death as "lostLife:zozo".
  std::vector<std::string> events;
  for (const nlohmann::json& event : dump.at("events")) {
    const std::string detail = event.contains("roomId") ? event.at("roomId").get<std::string>()
                                                        : event.value("dyingCharacterName", std::string());
    events.push_back(event.at("event").get<std::string>() + ":" + detail);
  }
  return events;
}

TEST(HeadlessGame, ZozoGoesThroughThreeDoorsDiesRestartsAndComesBackAlikeEveryRun) {
  const fs::path folder = scratchFolder();
  LaunchOptions options;
  options.headless = true;
  options.script = fs::path(TWINNEL_TEST_DATA) / "automation" / "through_doors_and_back.txt";
  options.dumpState = folder / "first.json";
  runHeadless(options, fourRoomAssets());
  options.dumpState = folder / "second.json";
  runHeadless(options, fourRoomAssets());
  // The same script runs twice, and the two dumps must match as text before their contents are
  // checked.
  ASSERT_EQ(fileText(folder / "first.json"), fileText(folder / "second.json"));

  const nlohmann::json dump = nlohmann::json::parse(fileText(folder / "first.json"));
  EXPECT_EQ(milestones(dump),
            (std::vector<std::string>{"characterChangedRoom:ruradorari13", "characterChangedRoom:ruradorari15",
                                      "characterChangedRoom:ruradorari16", "lostLife:zozo",
                                      "characterChangedRoom:ruradorari15"}));
  const nlohmann::json& zozoRoom = dump.at("gameState").at("characterRooms").at("zozo");
  EXPECT_EQ(zozoRoom.at("id"), "ruradorari15");
  // Lives left after the one death on the route, which sends Zozo back to ruradorari15.
  EXPECT_EQ(zozoRoom.at("items").at("zozo").at("state").at("zozo").at("lives"), 7);
  EXPECT_EQ(dump.at("gameInPlay").at("roomsExplored").size(), 4U);
}

TEST(HeadlessGame, UnderCheatsTheStartRoomIsReachedByLevelSelect) {
  const fs::path folder = scratchFolder();
  LaunchOptions options;
  options.headless = true;
  // With cheats on, the room option places the starting character there at the first frame and
  // logs it as a room change.
  options.game.cheats = true;
  options.game.room = "ruradorari16";
  options.frames = 1;
  options.dumpState = folder / "start.json";
  runHeadless(options, fourRoomAssets());
  const nlohmann::json dump = nlohmann::json::parse(fileText(folder / "start.json"));
  const nlohmann::json& rooms = dump.at("gameState").at("characterRooms");
  EXPECT_EQ(rooms.at("zozo").at("id"), "ruradorari16");
  EXPECT_EQ(rooms.at("viroz").at("id"), "ruradorari1") << "only the starting character moves";
  EXPECT_LT(rooms.at("zozo").at("items").at("zozo").at("state").at("box").at("y"), 0) << "in the doorway back";
  EXPECT_EQ(milestones(dump), std::vector<std::string>{"characterChangedRoom:ruradorari16"});
}

TEST(HeadlessGame, AScriptAndAReplayDoNotMix) {
  const fs::path folder = scratchFolder();
  LaunchOptions options;
  options.headless = true;
  options.script = writeFile(folder / "walk.txt", kWalkAndJump);
  // Both an input script and a replay are given, so runHeadless must refuse to start with this
  // exact message.
  options.replay = options.script;
  try {
    runHeadless(options, fourRoomAssets());
    FAIL() << "expected a failure";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "--script and --replay cannot be used together");
  }
}

}  // namespace
}  // namespace twinnel::host
