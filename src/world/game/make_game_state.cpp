/*
 * Builds either a new game or a restored one into the caller's state, and wraps any failure in one
 * error.
 */
#include "world/game/make_game_state.h"

#include "world/error.h"
#include "world/game/new_game.h"
#include "world/game/restore_game.h"

namespace twinnel::world {

namespace {

NewGame madeFrom(const Campaign& campaign, const GameOptions& options, const SavedGame* save) {
  if (!save) return newGameState(campaign, options);
  return {restoredGameState(*save), std::nullopt};
}

}  // namespace

MadeGameState makeGameState(const Campaign& campaign, const GameOptions& options, const SavedGame* save,
                            GameState& state) {
  NewGame made;
  // The result is built apart from `state`, so a throw leaves the caller's state untouched.
  try {
    made = madeFrom(campaign, options, save);
  } catch (const std::exception& cause) {
    throw Error("failed to load game state", cause);
  }
  // A camera turn in progress is no part of either game: it carries on.
  made.state.cameraTransition = std::move(state.cameraTransition);
  state = std::move(made.state);
  return {std::move(made.levelSelectRoomId)};
}

}  // namespace twinnel::world
