#pragma once

#include <memory>
#include <string>

#include "world/game/game_in_play.h"
#include "world/game/game_state.h"
#include "world/game/save_clock.h"

namespace twinnel::world {

// A reincarnation fish was eaten: the game as it is now, without the fish and with a floating
// "REINCARNATION", "POINT", "RESTORED" in the current room, becomes the point to return to.
// The point's own record holds the point before it, so returning to one makes that the
// current point again.
std::shared_ptr<const SavedGame> reincarnationPointFor(const GameState& state, const GameInPlay& gameInPlay,
                                                      CharacterName characterPickingUp, const std::string& fishId,
                                                      const SaveClock& clock);
// The same point, made the record's current one.
void setReincarnationPoint(const GameState& state, GameInPlay& gameInPlay, CharacterName characterPickingUp,
                           const std::string& fishId, const SaveClock& clock);

}  // namespace twinnel::world
