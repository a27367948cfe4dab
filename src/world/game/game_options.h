#pragma once

#include <optional>
#include <string>

#include "world/build/build_inputs.h"

namespace twinnel::world {

// What the start-up parameters and settings say about the game to make.
struct GameOptions {
  bool playAsViroz = false;  // `playAsViroz` is "1"
  bool cheats = false;       // `cheats` is "1"
  // The fragment of the start-up address (after "#"): under cheats, a room to start in.
  std::optional<std::string> startRoom;
  BuildSettings settings;
};

}  // namespace twinnel::world
