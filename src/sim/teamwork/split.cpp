#include "sim/teamwork/split.h"

#include <memory>
#include <string>
#include <utility>

#include "sim/characters/character_payload.h"
#include "world/build/initial_state.h"
#include "world/build/new_item.h"
#include "world/build/shadows.h"
#include "world/game/current_room.h"
#include "world/geometry/boxes.h"
#include "world/geometry/vectors.h"
#include "world/room/room_operations.h"
#include "world/room/standing.h"

namespace twinnel::sim {

namespace {

using world::CharacterName;
using world::ItemHandle;
using world::LiveItem;
using world::Xyz;

constexpr Xyz kHalfSize{12, 12, 12};
constexpr double kZozoAboveViroz = 12;

// One of the pair, with what it shares of twinnel's bearing and contacts.
LiveItem halfOf(const LiveItem& pair, CharacterName half, const Xyz& at) {
  const world::ItemType type = half == CharacterName::zozo ? world::ItemType::zozo : world::ItemType::viroz;
  LiveItem item = world::newItem(std::string(world::characterItemId(half)), type, world::boxFrom(at, kHalfSize));
  world::makeFree(item);
  item.state.vels.set(world::Velocity::walking, {});
  world::applyShadow(item);
  item.state.actedOnAt = pair.state.actedOnAt;
  item.free->collidedWith = pair.free->collidedWith;
  item.state.stoodOnUntilRoomTime = pair.state.stoodOnUntilRoomTime;

  const world::CharacterPayload& joined = characterPayload(pair);
  world::CharacterPayload character;
  character.facing = joined.facing;
  character.walkStartFacing = joined.walkStartFacing;
  character.visualFacingVector = joined.visualFacingVector;
  character.autoWalk = joined.autoWalk;
  character.teleporting = joined.teleporting;
  item.payload = std::move(character);
  return item;
}

LiveItem zozoOf(const LiveItem& pair) {
  const Xyz above = world::addXyz(world::boxPosition(pair.box()), Xyz{0, 0, kZozoAboveViroz});
  LiveItem zozo = halfOf(pair, CharacterName::zozo, above);
  world::ZozoRecord& record = characterPayload(zozo).zozo.emplace(*characterPayload(pair).zozo);
  record.switchedToAt = world::kNever;
  return zozo;
}

// Takes the bag and whatever is in it from the pair.
LiveItem virozOf(LiveItem& pair) {
  LiveItem viroz = halfOf(pair, CharacterName::viroz, world::boxPosition(pair.box()));
  world::VirozRecord& record = characterPayload(viroz).viroz.emplace(std::move(*characterPayload(pair).viroz));
  record.switchedToAt = world::kNever;
  return viroz;
}

CharacterName otherHalf(std::optional<CharacterName> half) {
  return half == CharacterName::zozo ? CharacterName::viroz : CharacterName::zozo;
}

void handOverControl(world::GameState& game, std::optional<CharacterName> name) {
  std::shared_ptr<world::LiveRoom> room = game.characterRooms.at(CharacterName::twinnel);
  const bool namesHalf = name == CharacterName::zozo || name == CharacterName::viroz;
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

  const ItemHandle support = room->item(twinnel).free->standingOn;
  LiveItem pair = world::removeItemFromRoom(*room, twinnel);
  const ItemHandle viroz = world::addItemToRoom(*room, virozOf(pair));
  const ItemHandle zozo = world::addItemToRoom(*room, zozoOf(pair));
  if (support != world::kNoItem) world::startStandingOn(*room, viroz, support);
  world::startStandingOn(*room, zozo, viroz);
  handOverControl(game, name);
}

}  // namespace twinnel::sim
