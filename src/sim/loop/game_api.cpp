/*
 * Builds and owns a running game. gameMain loads the campaign, fills a fresh state from the save
 * or afresh, and hands both to GameApi, which points the loop's simulation at its own campaign and
 * build settings. The campaign and options live in the GameApi, so those pointers stay valid as
 * long as it does. A level-select room reported while making the state is entered only after the
 * game object exists, because the room change works through its simulation.
 */
#include "sim/loop/game_api.h"

#include "sim/travel/room_change.h"
#include "world/campaign/load_campaign.h"
#include "world/game/current_room.h"
#include "world/game/make_game_state.h"

namespace twinnel::sim {

namespace {

// Any loading failure is rethrown as an Error naming the locator as JSON, with the original
// exception kept as its cause.
world::Campaign fetchCampaign(const world::CampaignLocator& locator, const world::CampaignSources& sources) {
  try {
    return world::loadCampaign(locator, sources);
  } catch (const std::exception& cause) {
    throw Error("could not load campaign " + nlohmann::json(locator).dump(), cause);
  }
}

}  // namespace

// Members initialise in declaration order, so state_ is moved in before loop_ binds a reference to
// it.
GameApi::GameApi(world::Campaign campaign, world::GameOptions options, PlayerControls& controls,
                 world::GameState state, TouchHandler* touches, SimulationEvents* events)
    : campaign_(std::move(campaign)),
      options_(std::move(options)),
      state_(std::move(state)),
      loop_(state_, controls, touches, events) {
  loop_.simulation().campaign = &campaign_;
  loop_.simulation().buildSettings = options_.settings;
}

world::LiveRoom* GameApi::currentRoom() const { return world::currentRoom(state_); }

void GameApi::changeRoom(std::string_view roomId) {
  changeCharacterRoom(loop_.simulation(), roomId, RoomChange::levelSelect, nullptr, state_.currentCharacterName);
}

// Rebuilds into the existing state_, so the loop's reference to it stays valid.
void GameApi::reincarnateFrom(const world::SavedGame& save) { world::makeGameState(campaign_, options_, &save, state_); }

std::unique_ptr<GameApi> gameMain(const GameStart& start, const world::CampaignSources& sources,
                                  const world::GameInPlay& gameInPlay, PlayerControls& controls, TouchHandler* touches,
                                  SimulationEvents* events) {
  world::Campaign campaign = fetchCampaign(start.locator, sources);
  world::GameState state;
  const world::MadeGameState made = world::makeGameState(campaign, start.options, start.save.get(), state);
  auto game =
      std::make_unique<GameApi>(std::move(campaign), start.options, controls, std::move(state), touches, events);
  // The progress record belongs to the caller and must outlive the game.
  game->simulation().gameInPlay = &gameInPlay;
  if (made.levelSelectRoomId) game->changeRoom(*made.levelSelectRoomId);
  return game;
}

}  // namespace twinnel::sim
