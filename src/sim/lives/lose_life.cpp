/*
 * Restarts a character item that has already been removed from its room, or puts it out of play,
 * after a life is lost. loseLife keeps the room alive, then follows one of two paths depending on
 * whether the item is the joined twinnel or a single half. Each path updates lives through
 * changeLives and rewrites the game's characterRooms, entryState, currentCharacterName and
 * previousPlayable, and most paths rebuild the room around the restarted items. Finally,
 * afterLifeLost reports all lives lost when the current character has no item in the current room,
 * and otherwise requests a save.
 */
#include "sim/lives/lose_life.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "sim/characters/character_payload.h"
#include "sim/lives/lives_arithmetic.h"
#include "sim/lives/rebuild_room.h"
#include "sim/lives/restore_character.h"
#include "sim/teamwork/pair_items.h"
#include "sim/teamwork/put_back.h"
#include "world/game/current_room.h"
#include "world/geometry/boxes.h"
#include "world/room/box_overlap.h"
#include "world/room/room_operations.h"

namespace twinnel::sim {

namespace {

using world::CharacterName;
using world::GameState;
using world::LiveItem;
using world::LiveRoom;

CharacterName partnerNameOf(CharacterName name) {
  return name == CharacterName::zozo ? CharacterName::viroz : CharacterName::zozo;
}

// Every type other than viroz is read through the zozo record.
world::PlayableRecord& soloRecordOf(LiveItem& character) {
  world::CharacterPayload& payload = characterPayload(character);
  if (character.type == world::ItemType::viroz) return *payload.viroz;
  return *payload.zozo;
}

// The other character's item wherever it is, or null when it is out of play.
LiveItem* partnerInPlay(GameState& game, CharacterName partner) {
  const auto found = game.characterRooms.find(partner);
  if (found == game.characterRooms.end()) return nullptr;
  // A room entry that no longer holds the partner's item also counts as out of play.
  const world::ItemHandle handle = found->second->find(world::characterItemId(partner));
  return handle == world::kNoItem ? nullptr : &found->second->item(handle);
}

// Built by push_back with moves, since an initializer list could only copy its elements.
std::vector<LiveItem> itemsOf(LiveItem first) {
  std::vector<LiveItem> items;
  items.push_back(std::move(first));
  return items;
}

std::vector<LiveItem> itemsOf(LiveItem first, LiveItem second) {
  std::vector<LiveItem> items = itemsOf(std::move(first));
  items.push_back(std::move(second));
  return items;
}

// The two entered joined and split up inside: the one restarting takes the other along and
// the pair starts over from where it came in.
void restartJoined(Simulation& simulation, LiveRoom& room, LiveItem character, CharacterName name) {
  GameState& game = simulation.game;
  const CharacterName partner = partnerNameOf(name);
  LiveItem other = world::removeItemFromRoom(room, world::characterItemId(partner));
  // The lead is the character the player was on: the restarting one when the current name is
  // already twinnel, otherwise the current character.
  const CharacterName lead = game.currentCharacterName == CharacterName::twinnel ? name : game.currentCharacterName;
  // twinnelFrom takes zozo first and viroz second, whichever half is restarting.
  LiveItem pair = name == CharacterName::zozo ? twinnelFrom(std::move(character), std::move(other), lead)
                                               : twinnelFrom(std::move(other), std::move(character), lead);
  // The joined pair takes its place and motion from the twinnel entry record.
  restoreCharacter(game, pair, CharacterName::twinnel);
  game.previousPlayable = lead;
  game.currentCharacterName = CharacterName::twinnel;
  // Both half mappings are dropped and the twinnel mapping points at the rebuilt room. This can
  // release the last hold on the old room other than loseLife's keepAlive.
  game.characterRooms.erase(CharacterName::zozo);
  game.characterRooms.erase(CharacterName::viroz);
  game.characterRooms[CharacterName::twinnel] = rebuildRoomAround(simulation, room.id, itemsOf(std::move(pair)));
}

void loseSoloLife(Simulation& simulation, LiveRoom& room, LiveItem character, double change) {
  GameState& game = simulation.game;
  const CharacterName name = characterNameOf(character.type);
  const CharacterName partner = partnerNameOf(name);
  // Whatever the character carried goes back into the old room before anything else changes.
  putBackCarriedItem(room, character);
  world::PlayableRecord& record = soloRecordOf(character);
  // A fall (change 0) keeps the previous time of death.
  if (change != 0) record.lastDiedAt = record.gameTime;
  LiveItem* partnerItem = partnerInPlay(game, partner);
  // The partner can lend a life only while it is in play.
  changeLives(record, partnerItem != nullptr ? &soloRecordOf(*partnerItem) : nullptr, change);

  // Out of lives, the character's name leaves characterRooms, and play passes to the partner if
  // there is one.
  if (!hasLivesLeft(record.lives)) {
    game.characterRooms.erase(name);
    if (partnerItem != nullptr) game.currentCharacterName = partner;
    return;
  }
  // The room counts as shared only when the partner's mapping points at this very room.
  const bool sharesRoom = partnerItem != nullptr && game.characterRooms.at(partner).get() == &room;
  // A twinnel entry record means the two came in joined, so both restart together as the pair.
  if (sharesRoom && game.entryState.contains(CharacterName::twinnel)) {
    restartJoined(simulation, room, std::move(character), name);
    return;
  }
  restoreCharacter(game, character, name);
  if (sharesRoom) {
    // The other one plays on here: the room stays as it is.
    world::addItemToRoom(room, std::move(character));
    return;
  }
  // Alone in its room, the character gets a fresh copy, and its mapping no longer points at the
  // old room.
  game.characterRooms[name] = rebuildRoomAround(simulation, room.id, itemsOf(std::move(character)));
}

// Only one of the pair has lives left: it restarts alone, where the pair came in if the pair
// came in joined, otherwise where it came in itself.
void restartSurvivor(Simulation& simulation, LiveRoom& room, LiveItem& pair, CharacterName survivor) {
  GameState& game = simulation.game;
  // The pair is restored first so that the survivor, split out afterwards, can take the pair's
  // place; the survivor's own record is tried only when the pair has none.
  const bool pairRestored = restoreCharacter(game, pair, CharacterName::twinnel);
  LiveItem kept = survivor == CharacterName::zozo ? zozoOf(pair) : virozOf(pair);
  // With nobody to stand on, zozo stands where the pair stood.
  kept.state.box = world::boxMovedTo(world::boxPosition(pair.box()), kept.state.box);
  if (!pairRestored) restoreCharacter(game, kept, survivor);
  game.currentCharacterName = survivor;
  // The game forgets the other half: only the survivor's entry, taken from its state now, and the
  // survivor's room remain.
  game.previousPlayable.reset();
  game.entryState.clear();
  game.entryState.emplace(survivor, world::entryStateOf(kept));
  game.characterRooms.clear();
  game.characterRooms[survivor] = rebuildRoomAround(simulation, room.id, itemsOf(std::move(kept)));
}

// The pair joined inside this room: each half goes back to where it came in, and where their
// places overlap they are joined there at once.
void restartHalves(Simulation& simulation, LiveRoom& room, LiveItem& pair) {
  GameState& game = simulation.game;
  LiveItem zozo = zozoOf(pair);
  LiveItem viroz = virozOf(pair);
  // Each half is restored from its own entry record, if it has one.
  restoreCharacter(game, zozo, CharacterName::zozo);
  restoreCharacter(game, viroz, CharacterName::viroz);
  // When the restored boxes overlap, the halves are joined at once with viroz as lead, placed by
  // viroz's record, and that becomes the only entry record.
  if (world::boxesOverlap(zozo.box(), viroz.box())) {
    LiveItem rejoined = twinnelFrom(std::move(zozo), std::move(viroz), CharacterName::viroz);
    restoreCharacter(game, rejoined, CharacterName::viroz);
    game.entryState.clear();
    game.entryState.emplace(CharacterName::twinnel, world::entryStateOf(rejoined));
    game.characterRooms[CharacterName::twinnel] =
        rebuildRoomAround(simulation, room.id, itemsOf(std::move(rejoined)));
    return;
  }
  const std::optional<CharacterName> previous = game.previousPlayable;
  // Play passes to viroz only when viroz was the previous playable character; otherwise it passes
  // to zozo.
  game.currentCharacterName = previous == CharacterName::viroz ? CharacterName::viroz : CharacterName::zozo;
  game.previousPlayable.reset();
  std::shared_ptr<LiveRoom> rebuilt =
      rebuildRoomAround(simulation, room.id, itemsOf(std::move(zozo), std::move(viroz)));
  game.characterRooms.erase(CharacterName::twinnel);
  game.characterRooms[CharacterName::zozo] = rebuilt;
  game.characterRooms[CharacterName::viroz] = std::move(rebuilt);
}

void loseJoinedLife(Simulation& simulation, LiveRoom& room, LiveItem pair, double change) {
  GameState& game = simulation.game;
  world::CharacterPayload& payload = characterPayload(pair);
  world::ZozoRecord& zozo = *payload.zozo;
  world::VirozRecord& viroz = *payload.viroz;
  // zozo's change runs first, with viroz as lender. Example with zozo 1, viroz 3 and change -1:
  // zozo drops to 0 and borrows, so viroz pays 2 and zozo has 1. viroz then drops to 0 and cannot
  // borrow from zozo's single life, so zozo restarts as the survivor.
  changeLives(zozo, &viroz, change);
  changeLives(viroz, &zozo, change);
  if (change != 0) {
    zozo.lastDiedAt = zozo.gameTime;
    viroz.lastDiedAt = viroz.gameTime;
  }
  const bool zozoLeft = hasLivesLeft(zozo.lives);
  const bool virozLeft = hasLivesLeft(viroz.lives);
  if (!zozoLeft && !virozLeft) {
    // Out of play, as a single character out of lives is.
    game.characterRooms.erase(CharacterName::twinnel);
    return;
  }
  // The carried item goes back into the old room only when at least one half stays in play.
  putBackCarriedItem(room, pair);
  if (zozoLeft != virozLeft) {
    restartSurvivor(simulation, room, pair, zozoLeft ? CharacterName::zozo : CharacterName::viroz);
    return;
  }
  // With both halves in play, a joined entry record restarts them as the pair in a fresh room;
  // otherwise they restart as halves.
  if (restoreCharacter(game, pair, CharacterName::twinnel)) {
    game.characterRooms[CharacterName::twinnel] = rebuildRoomAround(simulation, room.id, itemsOf(std::move(pair)));
    return;
  }
  restartHalves(simulation, room, pair);
}

void afterLifeLost(Simulation& simulation) {
  GameState& game = simulation.game;
  LiveRoom* room = world::currentRoom(game);
  // When nobody is in play, either no current room is found or it holds no item under the current
  // name.
  const world::ItemHandle current =
      room != nullptr ? room->find(world::characterItemId(game.currentCharacterName)) : world::kNoItem;
  if (current == world::kNoItem) {
    if (simulation.events != nullptr) simulation.events->lostAllLives();
    return;
  }
  std::optional<world::Teleporting>& teleporting = characterPayload(room->item(current)).teleporting;
  // The room may be new: the teleport goes on by its clock.
  if (teleporting) teleporting->startRoomTime = room->roomTime;
  if (simulation.events != nullptr) simulation.events->saveDue();
}

}  // namespace

void loseLife(Simulation& simulation, world::LiveRoom& room, world::LiveItem character, double change) {
  // The room may lose its last owner below; it must outlive this call.
  std::shared_ptr<LiveRoom> keepAlive;
  const auto owner = simulation.game.characterRooms.find(characterNameOf(character.type));
  // keepAlive takes a reference only when the character's own name maps to this room.
  if (owner != simulation.game.characterRooms.end() && owner->second.get() == &room) keepAlive = owner->second;

  if (character.type == world::ItemType::twinnel) {
    loseJoinedLife(simulation, room, std::move(character), change);
  } else {
    loseSoloLife(simulation, room, std::move(character), change);
  }
  afterLifeLost(simulation);
}

}  // namespace twinnel::sim
