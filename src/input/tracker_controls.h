#pragma once

#include "input/input_state_tracker.h"
#include "sim/player_controls.h"

namespace twinnel::input {

// The player's input as the simulation reads it, answered by the tracker's frame snapshot.
class TrackerControls : public sim::PlayerControls {
 public:
  explicit TrackerControls(InputStateTracker& tracker) : tracker_(tracker) {}

  sim::Press press(sim::PlayAction action) const override;
  const world::Xyz& direction() const override { return tracker_.directionVector(); }
  void handled(sim::PlayAction action, double timeoutMs) override;

 private:
  InputStateTracker& tracker_;
};

}  // namespace twinnel::input
