/*
 * Runs a character's jump for one tick. While the key is held and the character is still at its
 * take-off height moving up, a launch pad found in a thin slab under its feet renews the launch.
 * Otherwise a held key takes off from the effective support if that support allows it, and
 * standing on a support ends the jump. The returned result carries only the gravity velocity; the
 * flags change directly in the payload.
 */
#include "sim/characters/jumping.h"

#include "sim/characters/character_payload.h"
#include "sim/characters/character_status.h"
#include "sim/characters/jump_off.h"
#include "sim/characters/jump_velocity.h"
#include "sim/deadly.h"
#include "sim/effective_standing.h"
#include "world/room/room_operations.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

using world::CharacterPayload;
using world::ItemHandle;
using world::LiveItem;
using world::LiveRoom;
using world::Velocity;

constexpr double kTakeOffProbeDepth = 0.1;
constexpr double kTakeOffProbeSide = 12;

// The thin slab just under the character's feet.
world::Box jumpRefreshCollideBuffer(const world::Box& box) {
  // The slab starts 0.1 below the box's z and is 0.1 deep, so it probes just beneath the feet.
  // anyOverlapping is also given the character's own handle.
  return {box.x, box.y, box.z - kTakeOffProbeDepth, kTakeOffProbeSide, kTakeOffProbeSide, kTakeOffProbeDepth};
}

// Launched, but not off the ground yet.
bool isTakingOff(const LiveItem& item, const CharacterPayload& jumper) {
  // Exact equality with jumpStartZ means the renewal window closes as soon as the character has
  // risen at all.
  return jumper.jumped && item.box().z == jumper.jumpStartZ && item.state.vels.get(Velocity::gravity).z > 0;
}

bool hasLaunchPadBeneath(const MechanicsContext& context, ItemHandle handle, world::Neighbourhood& scratch) {
  const LiveRoom& room = context.room;
  const LiveItem& item = room.item(handle);
  const bool shielded = isShielded(characterPayload(item));
  const auto isLaunchPad = [&item, &context, shielded](const LiveItem& other) {
    // A shielded character may renew its launch even off a deadly item.
    return canJumpOff(other, context.gameInPlay) && world::isSolidFor(other, &item) && (shielded || !isDeadly(other));
  };
  return world::anyOverlapping(room, jumpRefreshCollideBuffer(item.box()), handle, isLaunchPad, scratch);
}

MechanicsResult launchAt(double speed) { return MechanicsResult::velocity(Velocity::gravity, {0, 0, speed}); }

// viroz spends one of her big jumps whenever she has one left.
void chooseJumpSize(const LiveItem& item, CharacterPayload& jumper) {
  if (item.type != world::ItemType::viroz || !jumper.viroz) return;
  // Example: with 2 big jumps left, this jump is big and 1 remains; with 0 it is an ordinary jump.
  jumper.isBigJump = jumper.viroz->bigJumps > 0;
  if (jumper.isBigJump) jumper.viroz->bigJumps -= 1;
}

MechanicsResult takeOff(LiveRoom& room, ItemHandle handle, ItemHandle support) {
  LiveItem& item = room.item(handle);
  CharacterPayload& jumper = characterPayload(item);
  chooseJumpSize(item, jumper);
  jumper.action = world::CharacterAction::moving;
  jumper.jumped = true;
  // isTakingOff compares against this height to tell whether the character has left the ground
  // yet.
  jumper.jumpStartZ = item.box().z;
  // Spring speeds come only from a spring support at take-off; the renewal in jumpingMechanic
  // always asks for the non-spring speed.
  return launchAt(jumpVelocityOf(item, room.item(support).type == world::ItemType::spring));
}

void endJumpOnLanding(const LiveItem& item, CharacterPayload& jumper) {
  jumper.jumped = false;
  // Only viroz loses the big-jump flag on landing.
  if (item.type == world::ItemType::viroz) jumper.isBigJump = false;
}

}  // namespace

MechanicsResult jumpingMechanic(MechanicsContext& context, ItemHandle handle, world::Neighbourhood& scratch) {
  LiveItem& item = context.room.item(handle);
  CharacterPayload& jumper = characterPayload(item);
  const bool held = context.pressing(PlayAction::jump);
  if (held && isTakingOff(item, jumper) && hasLaunchPadBeneath(context, handle, scratch)) {
    return launchAt(jumpVelocityOf(item, false));
  }
  const ItemHandle support = effectiveStandingOn(context.room, handle);
  // A dying character cannot take off, even though it can still be standing on a support.
  const bool canJump = held && jumper.action != world::CharacterAction::death && support != world::kNoItem &&
                       canJumpOff(context.room.item(support), context.gameInPlay);
  if (canJump) return takeOff(context.room, handle, support);
  // This tests the direct standingOn rather than the effective support, and it runs whenever no
  // jump happened, so resting on the ground clears the flags each tick.
  if (item.free && item.free->standingOn != world::kNoItem) endJumpOnLanding(item, jumper);
  return kSteady;
}

}  // namespace twinnel::sim
