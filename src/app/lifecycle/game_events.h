#pragma once

#include <functional>

#include <nlohmann/json.hpp>

#include "app/store/store.h"
#include "sim/simulation_events.h"
#include "world/game/game_state.h"
#include "world/game/save_clock.h"

namespace twinnel::app {

// Carries what the running game reports into the store as actions: rooms explored, crowns,
// scrolls read, lives lost, freed characters, the end of the game and reincarnation points.
// Each milestone is also kept in order in a log, stamped with the game's own clock, so that
// scripted runs can check what happened and stay repeatable.
class GameEvents : public sim::SimulationEvents {
 public:
  // `saveDue` is called when the game should be saved as it now stands.
  GameEvents(Store& store, const world::SaveClock& clock, std::function<void()> saveDue)
      : store_(store), clock_(clock), saveDue_(std::move(saveDue)) {}

  // The game whose state reincarnation points are taken from; none between games.
  void watch(const world::GameState* state) { state_ = state; }

  void crownCollected(world::Planet planet) override;
  void scrollRead(const world::PickupConfig& scroll) override;
  void reincarnationFishTaken(world::CharacterName picker, std::string_view fishId) override;
  void lifeLost(const sim::LostLife& loss) override;
  void lostAllLives() override;
  void characterChangedRoom(world::CharacterName character, std::string_view roomId) override;
  void characterReachedFreedom(world::CharacterName character) override;
  void gameOver() override;
  void saveDue() override { saveDue_(); }

  // The milestones so far, oldest first: objects with "event", "atMs" and the event's details.
  const nlohmann::json& log() const { return log_; }

 private:
  void note(std::string_view event, nlohmann::json details = nlohmann::json::object());

  Store& store_;
  const world::SaveClock& clock_;
  std::function<void()> saveDue_;
  const world::GameState* state_ = nullptr;
  nlohmann::json log_ = nlohmann::json::array();
};

}  // namespace twinnel::app
