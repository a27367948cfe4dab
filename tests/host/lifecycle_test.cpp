#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "built_campaign_assets.h"
#include "host/headless_loop.h"

// A run starts as a player's does: it resumes the last save under the pause, and what a run
// changes in settings and saves is there for the next one.

namespace twinnel::host {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::builtCampaignAssets;

fs::path freshFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("twinnel-lifecycle-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Zide walks out of his cell into the next room; the resolution key is pressed on the way.
constexpr const char* kIntoTheNextRoom =
    "twinnel-input 1\n"
    "at 0 hold right 500\n"
    "at 200 press cycleResolution\n"
    "at 250 release cycleResolution\n"
    "at 500 hold away 1400\n";

json play(const fs::path& folder, LaunchOptions options) {
  options.headless = true;
  options.dataDir = folder / "data";
  options.dumpState = folder / "dump.json";
  runHeadless(options, builtCampaignAssets());
  return json::parse(testing::fileText(folder / "dump.json"));
}

// Walks Zide into the next room with the folder's data; `gameSpeed` is set for this run only.
json walkIntoTheNextRoom(const fs::path& folder) {
  std::ofstream(folder / "walk.txt") << kIntoTheNextRoom;
  LaunchOptions walk;
  walk.script = folder / "walk.txt";
  walk.frames = 150;
  walk.game.settingOverrides = {{"gameSpeed", 2}};
  return play(folder, walk);
}

const json& zozoRoom(const json& dump) { return dump.at("gameState").at("characterRooms").at("zozo"); }

json zozoLives(const json& dump) {
  return zozoRoom(dump).at("items").at("zozo").at("state").at("zozo").at("lives");
}

TEST(Lifecycle, TheNextRunResumesWhereThisOneEndedUnderThePause) {
  const fs::path folder = freshFolder("resume");
  const json walked = walkIntoTheNextRoom(folder);
  ASSERT_EQ(zozoRoom(walked).at("id"), "ruradorari2");
  EXPECT_EQ(walked.at("store").at("gameMenus").at("openMenus"), json::array());

  LaunchOptions second;
  second.frames = 30;
  const json resumed = play(folder, second);
  EXPECT_EQ(zozoRoom(resumed).at("id"), "ruradorari2");
  EXPECT_EQ(zozoLives(resumed), zozoLives(walked));
  EXPECT_EQ(resumed.at("store").at("gameMenus").at("openMenus").at(0).at("menuId"), "hold");
  EXPECT_EQ(resumed.at("gameState").at("gameTime"), walked.at("gameState").at("gameTime"))
      << "no time passes under the pause";

  const json& settings = resumed.at("store").at("userSettings").at("userSettings");
  EXPECT_EQ(settings.at("displaySettings").at("emulatedResolution"), "handheld") << "changed by a key: kept";
  EXPECT_FALSE(settings.contains("gameSpeed")) << "given for one run: not kept";
  EXPECT_TRUE(resumed.at("gameInPlay").at("roomsExplored").contains("ruradorari2"));
}

TEST(Lifecycle, ANewGameIgnoresTheSaveAndAHeadlessRunWithoutAFolderStoresNothing) {
  const fs::path folder = freshFolder("new-game");
  walkIntoTheNextRoom(folder);

  LaunchOptions fresh;
  fresh.frames = 2;
  fresh.game.newGame = true;
  const json started = play(folder, fresh);
  EXPECT_EQ(zozoRoom(started).at("id"), "ruradorari1zozo");
  EXPECT_EQ(started.at("store").at("gameMenus").at("openMenus"), json::array());

  LaunchOptions memoryOnly;
  memoryOnly.headless = true;
  memoryOnly.frames = 2;
  memoryOnly.dumpState = folder / "memory.json";
  runHeadless(memoryOnly, builtCampaignAssets());
  const json dump = json::parse(testing::fileText(folder / "memory.json"));
  EXPECT_EQ(dump.at("store").at("storage").at("file"), nullptr);
  EXPECT_EQ(zozoRoom(dump).at("id"), "ruradorari1zozo");
}

}  // namespace
}  // namespace twinnel::host
