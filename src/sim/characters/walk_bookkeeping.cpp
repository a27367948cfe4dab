/*
 * Updates a character's walking records once the walking speed for the sub-step has been decided.
 */
#include "sim/characters/walk_bookkeeping.h"

#include "sim/characters/character_payload.h"

namespace twinnel::sim {

namespace {

// Standing means a free item that rests on something; items without free state never count as
// standing.
bool isStanding(const world::LiveItem& item) { return item.free && item.free->standingOn != world::kNoItem; }

}  // namespace

void recordWalk(const MechanicsContext& context, world::LiveItem& character, const WalkBefore& before,
                double newSpeed) {
  world::CharacterPayload& walker = characterPayload(character);
  const double step = newSpeed * context.dt;
  // Any stop resets the distance, so each walk is measured from zero.
  walker.walkDistance = newSpeed == 0 ? 0 : walker.walkDistance + step;
  if (character.type == world::ItemType::zozo && walker.zozo && isStanding(character)) {
    // Only zozo's steps on the ground add to its lifetime distance.
    walker.zozo->gameWalkDistance += step;
  }
  if (before.action == world::CharacterAction::idle && newSpeed > 0) walker.walkStartFacing = walker.facing;
  // The stop time and speed are recorded only on the change from moving to stopped.
  if (newSpeed == 0 && before.speed > 0) {
    walker.stoppedWalkingAtGameTime = context.game.gameTime;
    walker.stoppedWalkingSpeed = before.speed;
  }
}

}  // namespace twinnel::sim
