#pragma once

#include "sim/touch_handler.h"

namespace twinnel::sim {

struct Simulation;

// The rules of what happens when two items meet, in their fixed order: characters meeting
// things, kicks and slides, doughnut hits, monsters turning, switches, mirrors, joysticks,
// leaving the world and vanishing. Several may apply to one touch; once either item has left
// the room the rest are skipped.
class RoomInteractions : public TouchHandler {
 public:
  explicit RoomInteractions(Simulation& simulation) : simulation_(simulation) {}

  void handleTouch(const Touch& touch) override;

 private:
  Simulation& simulation_;
};

}  // namespace twinnel::sim
