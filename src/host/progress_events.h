#pragma once

#include <nlohmann/json.hpp>

#include "sim/simulation_events.h"
#include "world/game/game_in_play.h"
#include "world/game/game_state.h"
#include "world/game/save_clock.h"

namespace twinnel::host {

// Carries what the game reports into the campaign's game-in-play record: rooms explored,
// crowns, scrolls read, freed characters, the end of the game and reincarnation points. Each
// milestone is also kept in order in a log, stamped with the session's own clock, so that
// scripted runs can check what happened and stay repeatable.
class ProgressEvents : public sim::SimulationEvents {
 public:
  ProgressEvents(world::GameInPlay& record, const world::SaveClock& clock) : record_(record), clock_(clock) {}

  // The game whose state reincarnation points are saved from; set once it exists.
  void watch(const world::GameState& state) { state_ = &state; }

  void crownCollected(world::Planet planet) override;
  void scrollRead(const world::PickupConfig& scroll) override;
  void reincarnationFishTaken(world::CharacterName picker, std::string_view fishId) override;
  void lifeLost(const sim::LostLife& loss) override;
  void lostAllLives() override;
  void characterChangedRoom(world::CharacterName character, std::string_view roomId) override;
  void characterReachedFreedom(world::CharacterName character) override;
  void gameOver() override;

  // The milestones so far, oldest first: objects with "event", "atMs" and the event's details.
  const nlohmann::json& log() const { return log_; }

 private:
  void note(std::string_view event, nlohmann::json details = nlohmann::json::object());

  world::GameInPlay& record_;
  const world::SaveClock& clock_;
  const world::GameState* state_ = nullptr;
  nlohmann::json log_ = nlohmann::json::array();
};

}  // namespace twinnel::host
