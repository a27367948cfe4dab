#pragma once

#include <cstdint>

#include "world/game/game_state.h"

namespace twinnel::sim {

// What is open over the game, as far as the passing of game time cares.
enum class TopMenu : std::uint8_t { none, death, other };

// The speed settings the player may choose; 1.2 unless changed.
inline constexpr double kDefaultGameSpeed = 1.2;

// How the longest frame is capped: the clock never reports fewer than ten frames a second.
inline constexpr double kMaxFrameMs = 100;

// How much game time a millisecond of real time is worth this frame. With no menu, the game
// speed, and a character still dying is let go at once (its menu has closed). Under the death
// menu time slows with the dying animation and stops once nine tenths of it have played.
// Under any other menu time stands still.
double speedCoefficient(world::GameState& game, TopMenu topMenu, double gameSpeed);

}  // namespace twinnel::sim
