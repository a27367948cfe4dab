/*
 * Drives a real SQLite-backed Persistence through StoredRun and reads the file back directly with
 * KeyValueDatabase to see what landed. Each test gets its own scratch folder. When a StoredRun's
 * scope ends, its destructor flushes, so a second StoredRun on the same folder restores only what
 * the first one wrote, as a restarted game would. Migration tests seed the file with hand-built
 * JSON entries before any run opens it. Failure tests corrupt the file or mount a tiny or
 * read-only tmpfs, then check the notice Persistence raises and what reaches the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "app/persistence/key_value_database.h"
#include "app/store/selectors.h"
#include "storage_fixture.h"
#include "world/game/campaign_key.h"
#include "world/game/saved_game.h"

// Settings and saves in a real SQLite file: they survive the run, older stored forms are brought
// up to date once, and storage that cannot be read or written never stops the game or loses
// what the player had.

namespace twinnel::app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::scratchFolder;
using testing::SmallFileSystem;
using testing::StoredRun;

// Builds a save for the original campaign that is told apart by its game time. A nonzero padding
// puts a string of that many 'x' characters in zozo's room, which lets the full-disk test make one
// save too large to fit. With padding zero the character rooms stay empty.
std::shared_ptr<const world::SavedGame> gameSavedAt(double gameTime, std::size_t padding = 0) {
  auto save = std::make_shared<world::SavedGame>();
  save->gameState.gameTime = gameTime;
  save->gameInPlay.campaignLocator = world::originalCampaignLocator();
  if (padding > 0) {
    save->gameState.characterRooms.insert_or_assign(world::CharacterName::zozo, json{{"padding", std::string(padding, 'x')}});
  }
  return save;
}

// Opens the database file directly, bypassing the store, and parses one key's stored text as JSON.
// A missing key gives JSON null instead, so callers can compare against nullptr.
json storedEntry(const fs::path& folder, std::string_view key) {
  const StoredEntries entries = KeyValueDatabase(folder / kDatabaseFileName).readAll();
  const auto found = entries.find(key);
  if (found == entries.end()) return nullptr;
  return json::parse(found->second.text);
}

// The inner scope ends the first run, and its destructor flushes, so the second run restores from
// disk alone. The mute toggle starts from the default false, so true reads back. The empty log
// shows that a plain store and reload reports nothing.
TEST(Persistence, SettingsAndSavesSurviveTheRun) {
  const fs::path folder = scratchFolder();
  std::ostringstream log;
  {
    StoredRun run(folder, log);
    run.store.dispatch(actions::ToggleUserSetting{"soundSettings.mute", std::nullopt});
    run.store.dispatch(actions::SetGameSpeed{2});
    run.store.dispatch(actions::SaveGameRecorded{gameSavedAt(77), world::originalCampaignLocator()});
  }
  StoredRun again(folder, log);
  EXPECT_TRUE(booleanSetting(again.store.state(), "soundSettings.mute"));
  EXPECT_EQ(userSetting(again.store.state(), "gameSpeed"), 2);
  const auto save = saveForCampaign(again.store.state(), world::originalCampaignLocator());
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->gameState.gameTime, 77);
  EXPECT_EQ(again.store.state().savedGames.lastSavedCampaignLocator, world::originalCampaignLocator());
  EXPECT_EQ(log.str(), "");
}

// With no folder there is no file. Flush must do nothing quietly, no notice may appear, and the
// status reports the file as null.
TEST(Persistence, WithoutAFolderNothingIsStoredAndNothingComplains) {
  std::ostringstream log;
  StoredRun run(std::nullopt, log);
  run.store.dispatch(actions::SetGameSpeed{2});
  run.persistence.flush();
  EXPECT_EQ(run.persistence.notice(), std::nullopt);
  EXPECT_EQ(run.persistence.status()["file"], nullptr);
}

// The seeded entry holds each slice as a JSON string nested inside JSON, with the version under
// _persist, and keeps the poke under its flat version-22 key. The run must read it in the nested
// place. After the speed change is written, the entry must be at version 23 with the flat key
// gone. The second run shows that the rewritten entry reads back.
TEST(Persistence, AVersion22EntryIsMigratedOnceAndWrittenBackCurrent) {
  const fs::path folder = scratchFolder();
  KeyValueDatabase(folder / kDatabaseFileName)
      .write({{std::string(kUserSettingsKey),
               json{{"userSettings", R"({"infiniteLivesPoke":true})"}, {"_persist", R"({"version":22})"}}.dump()}});
  std::ostringstream log;
  {
    StoredRun run(folder, log);
    EXPECT_TRUE(booleanSetting(run.store.state(), "pokesEnabled.infiniteLives"));
    run.store.dispatch(actions::SetGameSpeed{1.5});
  }
  const json stored = storedEntry(folder, kUserSettingsKey);
  EXPECT_EQ(json::parse(stored.at("_persist").get<std::string>()).at("version"), 23);
  const json settings = json::parse(stored.at("userSettings").get<std::string>());
  EXPECT_EQ(settings.at("pokesEnabled").at("infiniteLives"), true);
  EXPECT_FALSE(settings.contains("infiniteLivesPoke"));
  StoredRun again(folder, log);
  EXPECT_TRUE(booleanSetting(again.store.state(), "pokesEnabled.infiniteLives"));
}

// A single legacy key holds both slices. Restoring must read settings and saves out of it, and
// once the run ends the file must hold the two separate keys and no longer the combined one.
// campaignKey gives the map key the saves slice uses.
TEST(Persistence, TheOldCombinedEntryIsSplitAndRemoved) {
  const fs::path folder = scratchFolder();
  const json saves{{world::campaignKey(world::originalCampaignLocator()), world::toJson(*gameSavedAt(5))}};
  KeyValueDatabase(folder / kDatabaseFileName)
      .write({{std::string(kLegacyCombinedKey),
               json{{"userSettings", R"({"showFps":true})"},
                    {"savedGames", json{{"saves", saves}}.dump()},
                    {"_persist", R"({"version":23,"rehydrated":true})"}}
                   .dump()}});
  std::ostringstream log;
  {
    StoredRun run(folder, log);
    EXPECT_TRUE(booleanSetting(run.store.state(), "showFps"));
    EXPECT_EQ(saveForCampaign(run.store.state(), world::originalCampaignLocator())->gameState.gameTime, 5);
  }
  const StoredEntries entries = KeyValueDatabase(folder / kDatabaseFileName).readAll();
  EXPECT_FALSE(entries.contains(kLegacyCombinedKey));
  EXPECT_TRUE(entries.contains(kUserSettingsKey));
  EXPECT_TRUE(entries.contains(kSavedGamesKey));
}

// showFps holds a string where a boolean belongs, so the entry is taken only in part: gameSpeed
// still restores, and the problem is logged under the entry's persist key. Before the changed
// settings overwrite it, the exact original text must be kept under a key beginning with
// rejected/.
TEST(Persistence, AnEntryNotTakenWholeIsKeptAsideBeforeItIsReplaced) {
  const fs::path folder = scratchFolder();
  const std::string broken = json{{"userSettings", R"({"showFps":"sometimes","gameSpeed":2})"}}.dump();
  KeyValueDatabase(folder / kDatabaseFileName).write({{std::string(kUserSettingsKey), broken}});
  std::ostringstream log;
  {
    StoredRun run(folder, log);
    EXPECT_EQ(userSetting(run.store.state(), "gameSpeed"), 2);
    run.store.dispatch(actions::SetGameSpeed{1});
  }
  EXPECT_NE(log.str().find("persist:zolvo/userSettings showFps is not true or false"), std::string::npos) << log.str();
  const StoredEntries entries = KeyValueDatabase(folder / kDatabaseFileName).readAll();
  const auto aside = std::ranges::find_if(entries, [](const auto& e) { return e.first.starts_with("rejected/"); });
  ASSERT_NE(aside, entries.end());
  EXPECT_EQ(aside->second.text, broken);
}

// Fills the database path with 8192 seeded pseudo-random bytes, which SQLite cannot read as a
// database. Startup must move the file aside whole, begin from default settings and name the moved
// file in the notice. Later changes must then be stored in a fresh database at the usual path.
TEST(Persistence, ACorruptDatabaseIsMovedAsideAndTheGameStartsAfresh) {
  const fs::path folder = scratchFolder();
  std::mt19937 bytes(7);
  std::ofstream corrupt(folder / kDatabaseFileName, std::ios::binary);
  for (int i = 0; i < 8192; ++i) corrupt.put(static_cast<char>(bytes()));
  corrupt.close();
  std::ostringstream log;
  StoredRun run(folder, log);
  EXPECT_EQ(run.store.state().userSettings.userSettings, initialSettingsRecord());
  ASSERT_TRUE(run.persistence.notice());
  EXPECT_NE(run.persistence.notice()->find(".corrupt-"), std::string::npos) << *run.persistence.notice();
  std::vector<fs::path> aside;
  // Only the prefix of the moved file's name is matched, and exactly one such file must exist.
  for (const auto& file : fs::directory_iterator(folder)) {
    if (file.path().filename().string().starts_with("twinnel.db.corrupt-")) aside.push_back(file.path());
  }
  ASSERT_EQ(aside.size(), 1U);
  EXPECT_EQ(fs::file_size(aside.front()), 8192U);
  run.store.dispatch(actions::SetGameSpeed{2});
  run.persistence.flush();
  EXPECT_EQ(json::parse(storedEntry(folder, kUserSettingsKey).at("userSettings").get<std::string>())["gameSpeed"], 2);
}

// A read-only tmpfs over the data folder makes every write fail for real. The game must still
// start, warn that changes last only for this session, and keep applying them in memory. Without
// administrator rights the mount fails, and the test is skipped rather than failed.
TEST(Persistence, AReadOnlyFolderLeavesTheGamePlayingInMemory) {
  const fs::path folder = scratchFolder();
  const SmallFileSystem readOnly(folder / "data", "ro,size=64k");
  if (!readOnly.mounted()) GTEST_SKIP() << "mounting a read-only file system needs the administrator";
  std::ostringstream log;
  StoredRun run(folder / "data", log);
  ASSERT_TRUE(run.persistence.notice());
  EXPECT_NE(run.persistence.notice()->find("last only until the game closes"), std::string::npos);
  run.store.dispatch(actions::SetGameSpeed{2});
  EXPECT_EQ(userSetting(run.store.state(), "gameSpeed"), 2);
}

// On a 512k tmpfs the first small save lands and leaves no notice. A filler file then takes the
// remaining room. The next save is padded with 200,000 bytes and cannot be written, so the notice
// must say the last good save is kept, and the file must still hold game time 1.
TEST(Persistence, AFullDiskKeepsTheLastGoodSaveAndRecoversWhenRoomIsMade) {
  const fs::path folder = scratchFolder() / "data";
  const SmallFileSystem small(folder, "size=512k");
  if (!small.mounted()) GTEST_SKIP() << "mounting a small file system needs the administrator";
  std::ostringstream log;
  StoredRun run(folder, log);
  run.store.dispatch(actions::SaveGameRecorded{gameSavedAt(1), world::originalCampaignLocator()});
  run.persistence.flush();
  ASSERT_EQ(run.persistence.notice(), std::nullopt);
  {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    // The loop ends at the first 4096-byte block the stream fails to write, which leaves the file
    // system full.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
  }
  run.store.dispatch(actions::SaveGameRecorded{gameSavedAt(2, 200'000), world::originalCampaignLocator()});
  run.persistence.flush();
  ASSERT_TRUE(run.persistence.notice());
  EXPECT_NE(run.persistence.notice()->find("the last good save is kept"), std::string::npos);
  const auto stored = restoreSlices(KeyValueDatabase(folder / kDatabaseFileName).readAll());
  EXPECT_EQ(stored.savedGames->saves.begin()->second->gameState.gameTime, 1);

  // Once room is made, the settings change and its flush must also carry the save that failed
  // before, so the file then shows game time 2 and the notice clears.
  fs::remove(folder / "filler");
  run.store.dispatch(actions::SetGameSpeed{2});
  run.persistence.flush();
  EXPECT_EQ(run.persistence.notice(), std::nullopt);
  const auto recovered = restoreSlices(KeyValueDatabase(folder / kDatabaseFileName).readAll());
  EXPECT_EQ(recovered.savedGames->saves.begin()->second->gameState.gameTime, 2);
  const std::string logged = log.str();
  // Equal first and last positions mean the storage prefix appears once or not at all across both
  // the failure and the recovery.
  EXPECT_EQ(logged.find("twinnel: storage:"), logged.rfind("twinnel: storage:")) << "logged once:\n" << logged;
}

// A 4k tmpfs filled by a single 4096-byte file leaves no room even to create the database. The run
// must still start on default settings and raise a notice.
TEST(Persistence, AFolderOnAFullDiskStartsWithDefaultsAndSaysSo) {
  const fs::path folder = scratchFolder() / "data";
  const SmallFileSystem small(folder, "size=4k");
  if (!small.mounted()) GTEST_SKIP() << "mounting a small file system needs the administrator";
  std::ofstream(folder / "filler") << std::string(4096, 'f');
  std::ostringstream log;
  StoredRun run(folder, log);
  EXPECT_EQ(run.store.state().userSettings.userSettings, initialSettingsRecord());
  EXPECT_TRUE(run.persistence.notice());
}

}  // namespace
}  // namespace twinnel::app
