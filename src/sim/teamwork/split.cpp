/*
 * Splits twinnel into its halves in the current room. splitCharacters removes twinnel and adds
 * viroz and zozo, built by virozOf and zozoOf. It stands viroz on twinnel's support and zozo on
 * viroz. handOverControl points both names at twinnel's room and chooses who plays next.
 */
#include "sim/teamwork/split.h"

#include <memory>
#include <utility>

#include "sim/characters/character_payload.h"
#include "sim/teamwork/pair_items.h"
#include "world/game/current_room.h"
#include "world/room/room_operations.h"
#include "world/room/standing.h"

namespace twinnel::sim {

namespace {

using world::CharacterName;
using world::ItemHandle;
using world::LiveItem;

CharacterName otherHalf(std::optional<CharacterName> half) {
  // Zozo gives viroz; viroz or an empty previousPlayable gives zozo.
  return half == CharacterName::zozo ? CharacterName::viroz : CharacterName::zozo;
}

void handOverControl(world::GameState& game, std::optional<CharacterName> name) {
  std::shared_ptr<world::LiveRoom> room = game.characterRooms.at(CharacterName::twinnel);
  const bool namesHalf = name == CharacterName::zozo || name == CharacterName::viroz;
  // Example: joined while zozo was current and split with no name, previousPlayable is zozo, so
  // control goes to viroz.
  game.currentCharacterName = namesHalf ? *name : otherHalf(game.previousPlayable);
  game.previousPlayable.reset();
  game.characterRooms.erase(CharacterName::twinnel);
  game.characterRooms[CharacterName::zozo] = room;
  game.characterRooms[CharacterName::viroz] = std::move(room);
}

}  // namespace

void splitCharacters(world::GameState& game, std::optional<CharacterName> name) {
  world::LiveRoom* room = world::currentRoom(game);
  if (game.currentCharacterName != CharacterName::twinnel || room == nullptr) return;
  const ItemHandle twinnel = room->find(world::characterItemId(CharacterName::twinnel));
  if (twinnel == world::kNoItem) return;

  // twinnel's support is read before removal so viroz can stand on it once added.
  const ItemHandle support = room->item(twinnel).free->standingOn;
  LiveItem pair = world::removeItemFromRoom(*room, twinnel);
  const ItemHandle viroz = world::addItemToRoom(*room, virozOf(pair));
  const ItemHandle zozo = world::addItemToRoom(*room, zozoOf(pair));
  if (support != world::kNoItem) world::startStandingOn(*room, viroz, support);
  // zozo always stands on viroz, whether or not viroz has a support.
  world::startStandingOn(*room, zozo, viroz);
  handOverControl(game, name);
}

}  // namespace twinnel::sim
