#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/persistence/persistence.h"
#include "world/campaign/columnar.h"
#include "world/game/build_save.h"
#include "world/game/make_game_state.h"

// Saving a game of the built-in campaign with both characters' rooms: what the frame that
// saves pays (copying the rooms and handing the save to the store), and what the storage worker
// pays (writing the rooms out, turning the save into text and committing it).

namespace twinnel::app {
namespace {

namespace fs = std::filesystem;

world::GameState newGameOfTheBuiltCampaign(world::Campaign& campaign) {
  std::ifstream file(TWINNEL_BUILT_CAMPAIGN, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  campaign = world::decodeColumnar(nlohmann::json::parse(text.str()));
  world::GameState state;
  world::makeGameState(campaign, {}, nullptr, state);
  return state;
}

fs::path scratchFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("twinnel-bench-" + name);
  fs::remove_all(folder);
  return folder;
}

void BM_SaveOnTheFrameThread(benchmark::State& bench) {
  world::Campaign campaign;
  const world::GameState state = newGameOfTheBuiltCampaign(campaign);
  world::GameInPlay progress = world::initialGameInPlay(world::originalCampaignLocator());
  std::ostringstream log;
  Persistence persistence({scratchFolder("frame"), std::chrono::milliseconds(250)}, log);
  StoreState initial = initialStoreState(false);
  Store store(std::move(initial));
  const Store::Subscription persisting = persistence.watch(store);
  double time = 0;
  for (auto _ : bench) {
    auto save = std::make_shared<const world::SavedGame>(world::buildSave(state, progress, ++time));
    store.dispatch(actions::SaveGameRecorded{std::move(save), world::originalCampaignLocator()});
  }
  persistence.flush();
}
BENCHMARK(BM_SaveOnTheFrameThread)->Unit(benchmark::kMillisecond);

void BM_WriteASaveOnTheWorker(benchmark::State& bench) {
  world::Campaign campaign;
  const world::GameState state = newGameOfTheBuiltCampaign(campaign);
  const world::GameInPlay progress = world::initialGameInPlay(world::originalCampaignLocator());
  const fs::path folder = scratchFolder("worker");
  fs::create_directories(folder);
  KeyValueDatabase database(folder / kDatabaseFileName);
  for (auto _ : bench) {
    // A fresh save each time: the worker writes its rooms out, which a save does only once.
    bench.PauseTiming();
    SaveMap saves{{"original", std::make_shared<const world::SavedGame>(world::buildSave(state, progress, 1))}};
    bench.ResumeTiming();
    database.write({{std::string(kSavedGamesKey), entryText({{"saves", savesText(saves)}})}});
  }
  bench.counters["rooms"] = static_cast<double>(state.characterRooms.size());
}
BENCHMARK(BM_WriteASaveOnTheWorker)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twinnel::app
