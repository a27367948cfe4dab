#pragma once

#include <array>
#include <cstddef>

#include "sim/player_controls.h"

namespace twinnel::sim::testing {

// Input a test sets by hand: what is pressed, and where the stick points. An action handled by
// the game reads released until the test presses it again.
class ScriptedControls : public PlayerControls {
 public:
  std::array<Press, 6> presses{Press::released, Press::released, Press::released,
                               Press::released, Press::released, Press::released};
  world::Xyz walk;

  Press press(PlayAction action) const override { return presses[static_cast<std::size_t>(action)]; }
  const world::Xyz& direction() const override { return walk; }
  void handled(PlayAction action, double) override { presses[static_cast<std::size_t>(action)] = Press::released; }

  void set(PlayAction action, Press state) { presses[static_cast<std::size_t>(action)] = state; }
};

}  // namespace twinnel::sim::testing
