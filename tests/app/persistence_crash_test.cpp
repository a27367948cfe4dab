#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "app/persistence/key_value_database.h"
#include "app/store/selectors.h"
#include "storage_fixture.h"

// A game killed at any moment leaves storage whole: the database checks out, and the save that
// loads is one that was completely written.

namespace twinnel::app {
namespace {

namespace fs = std::filesystem;
using testing::StoredRun;

constexpr std::size_t kRoomBytes = 60'000;

// Saves grow by one each time, each with both characters' rooms, so a torn one would show.
std::shared_ptr<const world::SavedGame> numberedSave(int number) {
  auto save = std::make_shared<world::SavedGame>();
  save->gameState.gameTime = number;
  save->gameInPlay.campaignLocator = world::originalCampaignLocator();
  for (const world::CharacterName character : {world::CharacterName::zozo, world::CharacterName::viroz}) {
    save->gameState.characterRooms.insert_or_assign(character, nlohmann::json{{"number", number}, {"items", std::string(kRoomBytes, 'r')}});
  }
  return save;
}

int storedNumber(const Store& store) {
  const auto save = saveForCampaign(store.state(), world::originalCampaignLocator());
  return save ? static_cast<int>(save->gameState.gameTime) : 0;
}

// Plays on from what storage holds, saving as fast as it can, until it is killed. Says on the
// pipe when its first save has been handed to storage, so a slow start is not what is killed.
[[noreturn]] void saveUntilKilled(const fs::path& folder, int ready) {
  std::ostringstream log;
  StoredRun run(folder, log);
  for (int number = storedNumber(run.store) + 1;; ++number) {
    run.store.dispatch(actions::SaveGameRecorded{numberedSave(number), world::originalCampaignLocator()});
    if (ready >= 0) {
      (void)!::write(ready, "s", 1);
      ::close(ready);
      ready = -1;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

std::string integrityOf(const fs::path& file) {
  sqlite3* connection = nullptr;
  sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &check, nullptr);
  std::string result = "no answer";
  if (sqlite3_step(check) == SQLITE_ROW) result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  sqlite3_finalize(check);
  sqlite3_close(connection);
  return result;
}

TEST(PersistenceCrashSafety, AKilledGameNeverLeavesATornOrEmptySave) {
  const fs::path folder = testing::scratchFolder();
  std::mt19937 moments(20261214);
  std::uniform_int_distribution<int> millisecondsBeforeKill(0, 80);
  int lastNumber = 0;
  for (int round = 0; round < 50; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      saveUntilKilled(folder, ready[1]);
    }
    ::close(ready[1]);
    char started = 0;
    ASSERT_EQ(::read(ready[0], &started, 1), 1) << "the saving game started";
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(millisecondsBeforeKill(moments)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    const fs::path file = folder / kDatabaseFileName;
    if (!fs::exists(file)) continue;  // killed before storage was made
    ASSERT_EQ(integrityOf(file), "ok") << "after kill " << round;
    const RestoredSlices restored = restoreSlices(KeyValueDatabase(file).readAll());
    ASSERT_TRUE(restored.problems.empty()) << restored.problems.front();
    if (!restored.savedGames) continue;  // killed before the first save landed
    ASSERT_EQ(restored.savedGames->saves.size(), 1U) << "after kill " << round;
    const world::SavedGame& save = *restored.savedGames->saves.begin()->second;
    const int number = static_cast<int>(save.gameState.gameTime);
    EXPECT_GE(number, lastNumber) << "a later run never goes back before what an earlier one stored";
    for (const auto& [character, room] : save.gameState.characterRooms) {
      EXPECT_EQ(room.written().at("number"), number);
      EXPECT_EQ(room.written().at("items").get_ref<const std::string&>().size(), kRoomBytes);
    }
    lastNumber = number;
  }
  EXPECT_GT(lastNumber, 0) << "some saves landed";
}

}  // namespace
}  // namespace twinnel::app
