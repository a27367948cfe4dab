/*
 * Joins zozo and viroz into twinnel. lineUpPair nudges zozo towards a block above viroz and viroz
 * towards a block below zozo, half a pixel at a time through moveItem, until they line up or the
 * rounds run out. joinCharacters then replaces both with the item from twinnelFrom, standing it on
 * viroz' support. makeTwinnelCurrent moves the room entry to twinnel.
 */
#include "sim/teamwork/join.h"

#include <cmath>
#include <memory>
#include <utility>

#include "sim/characters/character_payload.h"
#include "sim/move_item.h"
#include "sim/teamwork/pair_items.h"
#include "world/geometry/boxes.h"
#include "world/geometry/vectors.h"
#include "world/room/room_operations.h"
#include "world/room/standing.h"

namespace twinnel::sim {

namespace {

using world::CharacterName;
using world::ItemHandle;
using world::LiveItem;
using world::LiveRoom;
using world::Xyz;

constexpr int kJoinRounds = 50;
constexpr double kJoinStepPx = 0.5;
constexpr double kJoinTolerance = 0.0001;
// The moves line the pair up rather than take time, so they pass as good as none.
constexpr double kJoinMoveDt = 0.0001;
constexpr Xyz kZozoOnViroz{0, 0, 12};

bool joinLinedUp(const LiveRoom& room, ItemHandle zozo, ItemHandle viroz) {
  const world::Box& top = room.item(zozo).box();
  const world::Box& bottom = room.item(viroz).box();
  // Only x and y count, summed: offsets of 0.00004 and 0.00005 give 0.00009, which is lined up;
  // height is left to whatever the moves achieved.
  return std::abs(top.x - bottom.x) + std::abs(top.y - bottom.y) < kJoinTolerance;
}

Xyz joinPositionOf(const LiveRoom& room, ItemHandle item) { return world::boxPosition(room.item(item).box()); }

void joinStepTowards(MoveContext& move, ItemHandle mover, const Xyz& target) {
  Xyz step = world::subtractXyz(target, joinPositionOf(move.room, mover));
  const double length = world::lengthXyz(step);
  if (length < kJoinTolerance) return;
  // Longer steps are scaled to half a pixel: a gap of (3, 4, 0), length 5, gives a step of (0.3,
  // 0.4, 0).
  if (length > kJoinStepPx) world::scaleXyzInPlace(step, kJoinStepPx / length);
  moveItem(move, mover, step);
}

// Touches during the moves may take either character out of the room, which ends the attempt.
bool lineUpPair(Simulation& simulation, LiveRoom& room, ItemHandle zozo, ItemHandle viroz) {
  MoveContext move{room, kJoinMoveDt, simulation.touches, simulation.moveScratch};
  // Each round moves both characters up to half a pixel towards each other, so a clear horizontal
  // gap closes by up to one pixel per round.
  for (int round = 0; round < kJoinRounds; ++round) {
    if (!room.contains(zozo) || !room.contains(viroz)) return false;
    if (joinLinedUp(room, zozo, viroz)) return true;
    joinStepTowards(move, zozo, world::addXyz(joinPositionOf(room, viroz), kZozoOnViroz));
    // zozo's move may have touched something that took either character out of the room, so
    // presence is checked again before viroz moves.
    if (!room.contains(zozo) || !room.contains(viroz)) return false;
    joinStepTowards(move, viroz, world::subtractXyz(joinPositionOf(room, zozo), kZozoOnViroz));
  }
  return room.contains(zozo) && room.contains(viroz) && joinLinedUp(room, zozo, viroz);
}

void makeTwinnelCurrent(world::GameState& game) {
  // The room pointer is copied before the erases, so erasing the characters' entries cannot drop
  // the last owner of the room.
  std::shared_ptr<LiveRoom> room = game.characterRooms.at(CharacterName::zozo);
  game.previousPlayable = game.currentCharacterName;
  game.currentCharacterName = CharacterName::twinnel;
  game.characterRooms.erase(CharacterName::zozo);
  game.characterRooms.erase(CharacterName::viroz);
  game.characterRooms[CharacterName::twinnel] = std::move(room);
}

}  // namespace

bool joinCharacters(Simulation& simulation, LiveRoom& room) {
  const ItemHandle zozo = room.find(world::characterItemId(CharacterName::zozo));
  const ItemHandle viroz = room.find(world::characterItemId(CharacterName::viroz));
  if (!lineUpPair(simulation, room, zozo, viroz)) return false;

  // viroz' support is read before removal, so twinnel can stand on it once added.
  const ItemHandle support = room.item(viroz).free->standingOn;
  LiveItem zozoItem = world::removeItemFromRoom(room, zozo);
  LiveItem virozItem = world::removeItemFromRoom(room, viroz);
  LiveItem pair = twinnelFrom(std::move(zozoItem), std::move(virozItem), simulation.game.currentCharacterName);
  const ItemHandle joined = world::addItemToRoom(room, std::move(pair));
  if (support != world::kNoItem) world::startStandingOn(room, joined, support);
  makeTwinnelCurrent(simulation.game);
  return true;
}

}  // namespace twinnel::sim
