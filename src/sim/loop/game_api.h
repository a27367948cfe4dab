#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "sim/loop/main_loop.h"
#include "world/campaign/campaign.h"
#include "world/campaign/campaign_sources.h"
#include "world/game/game_in_play.h"
#include "world/game/game_options.h"
#include "world/game/saved_game.h"

namespace twinnel::sim {

// What a game is started from.
struct GameStart {
  world::CampaignLocator locator;
  world::GameOptions options;
  // The save to resume; none: a new game.
  std::shared_ptr<const world::SavedGame> save;
};

// A running game: its campaign, its live state and the loop that advances it. The state keeps
// its address for the game's whole life, so views of it stay valid across reincarnations.
class GameApi {
 public:
  GameApi(world::Campaign campaign, world::GameOptions options, PlayerControls& controls,
          world::GameState state, TouchHandler* touches, SimulationEvents* events);
  GameApi(const GameApi&) = delete;
  GameApi& operator=(const GameApi&) = delete;

  const world::Campaign& campaign() const { return campaign_; }
  world::GameState& gameState() { return state_; }
  const world::GameState& gameState() const { return state_; }
  // Null when the current character is in no room.
  world::LiveRoom* currentRoom() const;

  // Level select: moves the current character into the room, by a door leading back where it
  // can, else any door, else from above. Fails as a room change does.
  void changeRoom(std::string_view roomId);

  // Rebuilds the game from the save, in the same state object.
  void reincarnateFrom(const world::SavedGame& save);

  FrameOutcome frame(double elapsedMs, const FrameConditions& conditions) { return loop_.frame(elapsedMs, conditions); }
  const std::optional<Error>& failure() const { return loop_.failure(); }
  Simulation& simulation() { return loop_.simulation(); }

 private:
  world::Campaign campaign_;
  world::GameOptions options_;
  world::GameState state_;
  MainLoop loop_;
};

// Starts a game: loads the campaign, restores the save when there is one or starts afresh,
// and starts the loop. The game reads campaign progress from the record, which the caller
// keeps up to date (with the save's progress when one was restored). Fails with "could not
// load campaign " + the locator as JSON when the campaign cannot be had, with the loading
// failure as the cause.
std::unique_ptr<GameApi> gameMain(const GameStart& start, const world::CampaignSources& sources,
                                  const world::GameInPlay& gameInPlay, PlayerControls& controls,
                                  TouchHandler* touches = nullptr, SimulationEvents* events = nullptr);

}  // namespace twinnel::sim
