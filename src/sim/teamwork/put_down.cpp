#include "sim/teamwork/put_down.h"

#include <optional>
#include <utility>

#include "sim/characters/character_payload.h"
#include "sim/move_item.h"
#include "sim/teamwork/repeat_times.h"
#include "world/geometry/boxes.h"
#include "world/room/box_overlap.h"
#include "world/room/room_operations.h"
#include "world/room/standing.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

using world::ItemHandle;
using world::LiveItem;
using world::LiveRoom;

constexpr double kPutDownLift = 12;
// A stack taller than this over the character is taken as too heavy to lift.
constexpr int kMaxLiftedStack = 8;

world::Box proposedPutdownLocation(const world::Box& box) {
  world::Box above = box;
  above.z += kPutDownLift;
  return above;
}

// Whether everything solid within a block above `lifted` could be lifted along with it. The
// probe walks the room's items rather than the index, so that nested probes share no scratch.
bool hasRoomAbove(const LiveRoom& room, ItemHandle lifted, int depth) {
  const LiveItem& liftedItem = room.item(lifted);
  const world::Box probe = proposedPutdownLocation(liftedItem.box());
  for (const ItemHandle handle : room.itemsInOrder()) {
    if (handle == lifted) continue;
    const LiveItem& other = room.item(handle);
    if (!world::boxesOverlap(probe, other.box()) || !world::isSolidFor(other, &liftedItem)) continue;
    if (!other.free || depth == kMaxLiftedStack || !hasRoomAbove(room, handle, depth + 1)) return false;
  }
  return true;
}

bool wantsToPutDown(const MechanicsContext& context, const LiveItem& item) {
  const world::CharacterPayload& character = characterPayload(item);
  return context.pressing(PlayAction::carry) &&
         character.viroz && character.viroz->carrying && item.free && item.free->standingOn != world::kNoItem;
}

}  // namespace

void putDownMechanic(MechanicsContext& context, ItemHandle character) {
  LiveRoom& room = context.room;
  if (!wantsToPutDown(context, room.item(character)) || !hasRoomAbove(room, character, 0)) return;

  std::optional<world::CarriedItem>& carrying = characterPayload(room.item(character)).viroz->carrying;
  LiveItem carried = std::move(carrying->item());
  carrying.reset();
  const world::Xyz at = world::boxPosition(room.item(character).box());
  const ItemHandle putDown = world::addItemToRoom(room, std::move(carried), at);
  world::stopStandingOn(room, character);

  MoveScratch unshared;  // empty, and so free, unless the context brings none
  MoveContext move{room, context.dt, context.touches,
                   context.moveScratch != nullptr ? *context.moveScratch : unshared};
  moveItem(move, character, {0, 0, room.item(putDown).box().zd}, {.forceful = true});
  world::startStandingOn(room, character, putDown);
  context.controls->handled(PlayAction::carry, kCarryRepeatMs);
}

}  // namespace twinnel::sim
