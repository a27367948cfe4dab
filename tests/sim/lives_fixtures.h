#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "interaction_fixtures.h"
#include "sim/characters/character_payload.h"
#include "sim/characters/dying.h"
#include "sim/teamwork/pair_items.h"
#include "world/geometry/boxes.h"
#include "world/room/room_operations.h"

namespace twinnel::sim::testing {

// What the game reports, with the loss of all lives counted too.
class LivesEvents : public RecordedEvents {
 public:
  void lostAllLives() override { ++allLivesLost; }
  int allLivesLost = 0;
};

// A monster that stands still wherever it is put.
inline const nlohmann::json kIdleMonster = {{"which", "dalek"}, {"movement", "turn-to-player"}, {"activated", "off"}};

inline bool inPlay(TestGame& game, world::CharacterName name) { return game.state.characterRooms.contains(name); }

inline world::LiveItem& characterItem(TestGame& game, world::CharacterName name) {
  world::LiveRoom& room = characterRoom(game, name);
  const world::ItemHandle handle = room.find(world::characterItemId(name));
  if (handle == world::kNoItem) throw std::runtime_error("the character is not in its room");
  return room.item(handle);
}

// The record that counts a playable's lives and clocks.
inline world::PlayableRecord& recordOf(TestGame& game, world::CharacterName name) {
  world::CharacterPayload& payload = characterPayload(characterItem(game, name));
  if (name == world::CharacterName::viroz) return *payload.viroz;
  return *payload.zozo;
}

// The record of one half of twinnel.
inline world::PlayableRecord& pairRecordOf(TestGame& game, world::CharacterName half) {
  world::CharacterPayload& payload = characterPayload(characterItem(game, world::CharacterName::twinnel));
  if (half == world::CharacterName::viroz) return *payload.viroz;
  return *payload.zozo;
}

inline world::Count lives(double count) { return world::Count{count, false}; }

inline world::Xyz positionOf(TestGame& game, world::CharacterName name) {
  return world::boxPosition(characterItem(game, name).box());
}

inline world::Xyz entryPositionOf(TestGame& game, world::CharacterName name) {
  return world::boxPosition(game.state.entryState.at(name).box);
}

// Moves an item of the character's room elsewhere, as walking or a chase would have.
inline void shift(TestGame& game, world::CharacterName roomOwner, const std::string& id, const world::Xyz& to) {
  world::LiveRoom& room = characterRoom(game, roomOwner);
  world::setItemPosition(room, room.find(id), to);
}

// The character (in the current room) starts dying and, with no death menu open, is let go
// within the next frame.
inline void dieAndLetGo(TestGame& game, world::CharacterName name) {
  world::LiveRoom& room = characterRoom(game, name);
  if (!startDying(game.state, room, room.find(world::characterItemId(name)), game.events)) {
    throw std::runtime_error("the character could not start dying");
  }
  game.frame(kFrameMs);
}

// zozo and viroz, both in the current room, joined where viroz stands; when `enteredJoined`
// the pair's arrival is recorded as if it had come in through the door that way.
inline void joinWhereVirozStands(TestGame& game, bool enteredJoined) {
  using world::CharacterName;
  world::GameState& state = game.state;
  std::shared_ptr<world::LiveRoom> room = state.characterRooms.at(CharacterName::zozo);
  world::LiveItem zozo = world::removeItemFromRoom(*room, world::characterItemId(CharacterName::zozo));
  world::LiveItem viroz = world::removeItemFromRoom(*room, world::characterItemId(CharacterName::viroz));
  const world::ItemHandle pair =
      world::addItemToRoom(*room, twinnelFrom(std::move(zozo), std::move(viroz), CharacterName::zozo));
  state.previousPlayable = state.currentCharacterName;
  state.currentCharacterName = CharacterName::twinnel;
  state.characterRooms.clear();
  state.characterRooms[CharacterName::twinnel] = room;
  if (enteredJoined) state.entryState = {{CharacterName::twinnel, world::entryStateOf(room->item(pair))}};
}

}  // namespace twinnel::sim::testing
