#pragma once

#include "world/game/game_state.h"

namespace twinnel::world {

// The room of the current character, or null when that character is in no room (between
// losing its last life and the game ending).
inline LiveRoom* currentRoom(const GameState& state) {
  const auto found = state.characterRooms.find(state.currentCharacterName);
  return found == state.characterRooms.end() ? nullptr : found->second.get();
}

}  // namespace twinnel::world
