/*
 * Plays the menus headlessly from short input scripts and checks the store in each run's state
 * dump. Each run gets a data folder named after the current test and emptied beforehand, so no
 * save carries over between runs. The packed assets are built once and shared by every run.
 * Pointer tests work out where to click from the dialog layout instead of from fixed coordinates.
 * A run can start at the main menu, or it can use newGame to start a game straight away.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "four_room_campaign.h"
#include "app/markdown/menu_sprite_sizes.h"
#include "app/menus/dialog_catalogue.h"
#include "app/menus/dialog_layout.h"
#include "app/menus/menu_navigation.h"
#include "host/asset_table.h"
#include "host/headless_loop.h"
#include "packed_assets_fixture.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sprite_option.h"
#include "render/sprites/sprite_option_metadata.h"
#include "render/text/game_font_fixture.h"
#include "render/text/game_font_path.h"
#include "world/asset_source.h"

// The menus as a headless run plays them from a script: keys, the pointer, the pause and Exit,
// judged by the store in the state dump.

namespace twinnel::host {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const AssetTable& gameAssets() {
  // Both statics are built on the first call. The fixture compresses its files once for the whole
  // test binary, and the table is declared after the fixture so the data it reads already exists.
  static const testing::PackedAssetsFixture assets(
      {{std::string(world::kBuiltInCampaignPath), testing::fileText(TWINNEL_BUILT_CAMPAIGN)},
       {std::string(render::kGameFontPath), testing::fileText(TWINNEL_TEST_DATA "/../../assets/font/twinnel.glyphs")}});
  static const AssetTable table(assets.packed());
  return table;
}

fs::path freshFolder() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path folder = fs::temp_directory_path() / (std::string("twinnel-menus-") + test->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

struct MenuRun {
  HeadlessOutcome outcome;
  json dump;
};

// `script` without its header; the run goes through the menus and stops after `frames`.
MenuRun play(const std::string& script, int frames, bool newGame = false) {
  // This folder is emptied on every call, so a test that plays twice starts each run with no saved
  // data.
  const fs::path folder = freshFolder();
  // Scripts are given without their header, so it is written here first.
  std::ofstream(folder / "script.txt") << "twinnel-input 1\n" << script;
  LaunchOptions options;
  options.headless = true;
  options.menus = true;
  options.game.newGame = newGame;
  options.script = folder / "script.txt";
  options.frames = frames;
  options.dataDir = folder / "data";
  options.dumpState = folder / "dump.json";
  MenuRun run;
  run.outcome = runHeadless(options, gameAssets());
  run.dump = json::parse(testing::fileText(folder / "dump.json"));
  return run;
}

const json& openMenus(const MenuRun& run) { return run.dump.at("store").at("gameMenus").at("openMenus"); }
bool gameRunning(const MenuRun& run) { return run.dump.at("store").at("gameInPlay").at("gameRunning").get<bool>(); }
double zozoRoomTime(const MenuRun& run) {
  return run.dump.at("gameState").at("characterRooms").at("zozo").at("roomTime").get<double>();
}

// Where an item of a dialog is, in emulated pixels, as the game lays it out with no game running.
app::menus::Rect itemPlace(const std::string& menuId, const std::string& itemId) {
  static const app::markdown::MenuSpriteSizes sizes(
      render::spriteTablesFor(render::metadataFor(render::defaultSpriteOption())));
  const app::markdown::SpriteSizeLookup lookup = [](std::string_view name) { return sizes.find(name); };
  // Lays out the dialog for one open menu, the way the game does when no game is running.
  const app::menus::Dialog dialog = app::menus::dialogFor({{menuId, false, json::object(), std::nullopt}}, {});
  const app::menus::DialogLayout layout = app::menus::layoutDialog(dialog, {render::testGameFont(), lookup});
  // itemIndexOf's result is dereferenced without a check, and at throws if the index is past the
  // laid-out items.
  return layout.items.at(*app::menus::itemIndexOf(layout, itemId)).rect;
}

// Moves the pointer to 2 pixels inside the item's top-left corner, then clicks 100 ms later. For
// example, atMs 100 and a rect at 40, 60 give a pointer line at 42 62, then a click line at 200;
// std::to_string writes both times with six decimals.
std::string clickOn(double atMs, const app::menus::Rect& place) {
  return "at " + std::to_string(atMs) + " pointer " + std::to_string(place.x + 2) + " " + std::to_string(place.y + 2) +
         "\nat " + std::to_string(atMs + 100) + " click\n";
}

// With an empty script and no saved data, the run stays on the main menu for all 30 frames.
TEST(MenusHeadless, TheFirstRunWaitsAtTheMainMenu) {
  const MenuRun run = play("", 30);
  ASSERT_EQ(openMenus(run).size(), 1U);
  EXPECT_EQ(openMenus(run)[0].at("menuId"), "mainMenu");
  EXPECT_EQ(openMenus(run)[0].at("focussedItemId"), "playGame");
  EXPECT_FALSE(gameRunning(run));
}

TEST(MenusHeadless, KeysAloneStartTheBuiltInCampaign) {
  // Two selections are needed because the pointer test shows starting a game takes two menus:
  // playGame on mainMenu, then originalGame on whichGame.
  const MenuRun run = play("at 100 hold menu_select 50\nat 400 hold menu_select 50\n", 60);
  EXPECT_TRUE(gameRunning(run));
  EXPECT_TRUE(openMenus(run).empty()) << openMenus(run).dump();
  // The game state stays null in the dump until a campaign has been started.
  EXPECT_FALSE(run.dump.at("gameState").is_null());
}

TEST(MenusHeadless, ThePointerAloneStartsTheBuiltInCampaign) {
  const MenuRun run = play(clickOn(100, itemPlace("mainMenu", "playGame")) +
                           clickOn(500, itemPlace("whichGame", "originalGame")),
                       60);
  EXPECT_TRUE(gameRunning(run));
  EXPECT_TRUE(openMenus(run).empty()) << openMenus(run).dump();
}

TEST(MenusHeadless, EscapeOpensAndClosesTheMainMenuDuringAGame) {
  // newGame starts play at once, so the key opens the main menu over a running game, and this main
  // menu can be closed.
  const MenuRun opened = play("at 100 hold menu_openOrExit 50\n", 30, true);
  ASSERT_EQ(openMenus(opened).size(), 1U);
  EXPECT_EQ(openMenus(opened)[0].at("menuId"), "mainMenu");
  EXPECT_TRUE(openMenus(opened)[0].at("menuParam").at("isClosable").get<bool>());

  const MenuRun closed = play("at 100 hold menu_openOrExit 50\nat 300 hold menu_openOrExit 50\n", 30, true);
  EXPECT_TRUE(openMenus(closed).empty());
}

TEST(MenusHeadless, ThePauseHoldsTheRoomStill) {
  const std::string pause = "at 100 hold hold 50\n";
  // The same pause script is played twice, to 30 and to 150 frames. Equal room times prove that
  // nothing advanced while paused.
  const MenuRun paused = play(pause, 30, true);
  ASSERT_EQ(openMenus(paused).size(), 1U);
  EXPECT_EQ(openMenus(paused)[0].at("menuId"), "hold");
  EXPECT_GT(zozoRoomTime(paused), 0) << "the room ran until the pause";
  const MenuRun later = play(pause, 30 + 120, true);
  EXPECT_EQ(zozoRoomTime(later), zozoRoomTime(paused)) << "120 paused frames move nothing on";
}

TEST(MenusHeadless, ExitNeedsTwoSelections) {
  const std::string toExit = "at 100 hold end 50\nat 300 hold menu_select 50\n";
  const MenuRun once = play(toExit, 60);
  // When the run reaches all 60 requested frames, Exit did not end it.
  EXPECT_EQ(once.outcome.frames, 60) << "one selection only arms Exit";

  // At 60 frames a second, 200 frames last about 3.3 s, so the third selection at 600 ms has time
  // to end the run early.
  const MenuRun twice = play(toExit + "at 600 hold menu_select 50\n", 200);
  EXPECT_LT(twice.outcome.frames, 200) << "the second selection ends the run";
}

}  // namespace
}  // namespace twinnel::host
