/*
 * Makes the live item for a playable character as a new game begins: a 12-pixel cube placed inside
 * the starting block, free to fall, facing towards, with a fresh record of lives and, for zozo,
 * doughnuts. startingRecord supplies the shared lives part, which is copied into the
 * character-specific record through its PlayableRecord base, leaving the record's other fields at
 * their defaults.
 */
#include "world/build/character_item.h"

#include <string>

#include "world/build/initial_state.h"
#include "world/build/new_item.h"
#include "world/build/shadows.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/units.h"
#include "world/geometry/vectors.h"

namespace twinnel::world {

namespace {

constexpr Xyz kCharacterSize{12, 12, 12};
// A player item has no size of its own, so it is centred like the default 14-pixel unit.
constexpr Xyz kCentring{1, 1, 0};
// Lives a character starts with unless the settings ask for infinite ones.
constexpr double kStartingLives = 8;

PlayableRecord startingRecord(const BuildSettings& settings) {
  PlayableRecord record;
  record.lives = settings.infiniteLives ? Count::infinity() : Count{kStartingLives};
  return record;
}

}  // namespace

LiveItem characterItem(const DescribedItem& player, const PlayerConfig& config, const BuildSettings& settings) {
  const bool isZozo = config.which == PlayerCharacter::zozo;
  // The box starts one pixel in on x and y from the block's pixel corner, at the block's own
  // height, so the 12-pixel cube sits inside the block.
  const Box box = boxFrom(addXyz(blocksToPixels(player.position), kCentring), kCharacterSize);
  LiveItem item = newItem(std::string(player.id), isZozo ? ItemType::zozo : ItemType::viroz, box);
  // The character answers to its own description id.
  item.jsonItemId = item.id;
  makeFree(item);
  // makeFree registers walking only for monsters and moving platforms, so a character needs its
  // zero walking velocity added here.
  item.state.vels.set(Velocity::walking, {});
  item.shadowCastTexture = shadowTexture("shadow.playable");
  item.castsShadowWhileStoodOn = true;

  CharacterPayload character;
  const Xyz& towards = unitVectorOf(DirectionXy4::towards);
  character.facing = character.visualFacingVector = character.walkStartFacing = towards;
  if (isZozo) {
    ZozoRecord zozo;
    // Assigning through the base reference overwrites only the PlayableRecord part of the zozo
    // record.
    static_cast<PlayableRecord&>(zozo) = startingRecord(settings);
    // Doughnuts start as an empty Count unless the settings make them infinite.
    zozo.doughnuts = settings.infiniteDoughnuts ? Count::infinity() : Count{};
    character.zozo = zozo;
  } else {
    VirozRecord viroz;
    static_cast<PlayableRecord&>(viroz) = startingRecord(settings);
    character.viroz = std::move(viroz);
  }
  item.payload = std::move(character);
  return item;
}

}  // namespace twinnel::world
