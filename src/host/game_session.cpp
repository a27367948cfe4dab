#include "host/game_session.h"

#include "input/presets.h"
#include "world/game/game_state_json.h"

namespace twinnel::host {

namespace {

world::CampaignLocator locatorFor(const LaunchOptions& launch) {
  if (!launch.campaignName) return world::originalCampaignLocator();
  return {launch.campaignAuthor.value_or(""), *launch.campaignName, world::kLatestCampaignVersion};
}

sim::GameStart gameStartFor(const LaunchOptions& launch) {
  sim::GameStart start{locatorFor(launch), {}, nullptr};
  start.options.cheats = launch.cheats;
  start.options.playAsViroz = launch.playAsViroz;
  start.options.startRoom = launch.room;
  return start;
}

}  // namespace

GameSession::GameSession(const LaunchOptions& launch, const world::AssetSource& assets)
    : gameInPlay_(world::initialGameInPlay()) {
  const sim::GameStart start = gameStartFor(launch);
  world::gameStarted(gameInPlay_, start.locator);
  game_ = sim::gameMain(start, world::CampaignSources{assets}, gameInPlay_, controls_, nullptr, &events_);
  events_.watch(game_->gameState());
}

sim::FrameOutcome GameSession::frame(const input::InputDevices& devices, double elapsedMs, double nowMs) {
  clock_.now = nowMs;
  tracker_.snapshot(devices, input::InputSettings{&input::defaultInputAssignment()}, nowMs);
  const sim::FrameOutcome outcome = game_->frame(elapsedMs, {});
  if (game_->failure()) throw *game_->failure();
  return outcome;
}

nlohmann::json GameSession::stateDump() const {
  return {{"gameState", world::gameStateJson(game_->gameState())},
          {"gameInPlay", world::toJson(gameInPlay_)},
          {"events", events_.log()}};
}

}  // namespace twinnel::host
