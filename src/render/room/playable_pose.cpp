/*
 * Chooses the sheet name a character part shows each frame, building it in the pose's reused
 * string as character.pose.dN with optional step and variant suffixes. The choice follows the
 * character payload's action, facing and teleport state. Falling, blinking and idle are tried in
 * turn until the sheet has the name.
 */
#include "render/room/playable_pose.h"

#include "render/appearance/art_direction.h"
#include "render/appearance/item_variant.h"
#include "render/depth/camera_angles.h"
#include "render/depth/item_config.h"

namespace twinnel::render {

namespace {

// Going up faster than this shows the jump's rising still.
constexpr double kRisingSpeed = 0.02;
// How long Zide keeps blinking after its load stepped off.
constexpr double kStoodOnLingerMs = 300;

bool isZero(const world::Xyz& vector) { return vector.x == 0 && vector.y == 0 && vector.z == 0; }

void startName(std::string& name, std::string_view character, std::string_view pose) {
  name.assign(character);
  name += '.';
  name += pose;
}

// The direction is written as one character, so it must be 0 to 9; direction 3 gives ".d3".
void appendDirection(std::string& name, int direction) {
  name += ".d";
  name += static_cast<char>('0' + direction);
}

}  // namespace

bool isCharacter(world::ItemType type) {
  return type == world::ItemType::zozo || type == world::ItemType::viroz || type == world::ItemType::twinnel;
}

double verticalVelocity(const world::LiveItem& item) {
  double z = 0;
  // Sums the z of every named velocity.
  for (const auto& named : world::EnumNames<world::Velocity>::values) z += item.state.vels.get(named.value).z;
  return z;
}

bool playableStoodOn(const world::LiveItem& item, std::string_view partName, double roomTime) {
  // The viroz part never blinks under a load.
  if (partName == "viroz") return false;
  // The load lingers for 300 ms: stepped off at time 1000, it counts until just before 1300.
  return !item.state.stoodOnBy.empty() || roomTime - item.state.stoodOnUntilRoomTime < kStoodOnLingerMs;
}

void choosePlayablePose(const world::LiveItem& item, const PlayablePart& part, const AppearanceContext& context,
                        PlayablePose& pose) {
  const auto* character = payloadOf<world::CharacterPayload>(item);
  const world::CharacterAction action = character != nullptr ? character->action : world::CharacterAction::idle;
  // Without a payload the part faces (0,-1,0). Otherwise the visual facing wins unless it is zero.
  const world::Xyz facing = character == nullptr                     ? world::Xyz{0, -1, 0}
                            : !isZero(character->visualFacingVector) ? character->visualFacingVector
                                                                     : character->facing;
  const int direction = art8(facing, context);
  const bool teleporting = character != nullptr && character->teleporting.has_value();
  pose.flipX = spritesFlipped(context.quarter);
  pose.animated = false;
  std::string& name = pose.name;

  if (action == world::CharacterAction::death || teleporting) {
    startName(name, part.name, "fadeOut");
    pose.animated = true;
  } else if (action == world::CharacterAction::moving && !part.upperHalf) {
    startName(name, part.name, "walking");
    appendDirection(name, direction);
    pose.animated = true;
  } else if (action == world::CharacterAction::jumping) {
    // For example, zozo jumping in direction 2 with a z speed of 0.02 or more gets
    // "zozo.walking.d2.1".
    startName(name, part.name, "walking");
    appendDirection(name, direction);
    // Our art rises on the first walking frame whichever way it faces.
    name += verticalVelocity(item) < kRisingSpeed ? ".2" : ".1";
  } else {
    bool chosen = false;
    if (action == world::CharacterAction::falling) {
      startName(name, part.name, "falling");
      appendDirection(name, direction);
      // Each still is used only if the sheet has that exact frame; otherwise the next one is
      // tried.
      chosen = context.sheet.frames.contains(name);
    }
    if (!chosen && playableStoodOn(item, part.name, context.room.roomTime)) {
      startName(name, part.name, "blinking");
      appendDirection(name, direction);
      chosen = context.sheet.frames.contains(name);
    }
    if (!chosen) {
      startName(name, part.name, "idle");
      appendDirection(name, direction);
      // Idle is an animation; without one the part stands on walking frame 2.
      pose.animated = context.sheet.animations.contains(name);
      if (!pose.animated) {
        startName(name, part.name, "walking");
        appendDirection(name, direction);
        name += ".2";
      }
    }
  }
  // A character is never switched off or stunned: only its reflection is coloured apart.
  if (context.reflection) appendVariant(name, "mirrorReflection");
}

}  // namespace twinnel::render
