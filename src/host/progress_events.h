#pragma once

#include "sim/simulation_events.h"
#include "world/game/game_in_play.h"
#include "world/game/game_state.h"
#include "world/game/save_clock.h"

namespace twinnel::host {

// Carries what the game reports into the campaign's game-in-play record: crowns, scrolls read
// and reincarnation points. Saves are stamped with the session's own clock, so that scripted
// runs stay repeatable.
class ProgressEvents : public sim::SimulationEvents {
 public:
  ProgressEvents(world::GameInPlay& record, const world::SaveClock& clock) : record_(record), clock_(clock) {}

  // The game whose state reincarnation points are saved from; set once it exists.
  void watch(const world::GameState& state) { state_ = &state; }

  void crownCollected(world::Planet planet) override;
  void scrollRead(const world::PickupConfig& scroll) override;
  void reincarnationFishTaken(world::CharacterName picker, std::string_view fishId) override;

 private:
  world::GameInPlay& record_;
  const world::SaveClock& clock_;
  const world::GameState* state_ = nullptr;
};

}  // namespace twinnel::host
