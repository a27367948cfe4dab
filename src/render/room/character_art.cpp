/*
 * Builds a character's art name from its type, its facing turned through the camera by art8, and
 * whether it is moving: the walk animation while moving, otherwise the walk's frame 2 as a still
 * pose.
 */
#include "render/room/character_art.h"

#include "render/appearance/art_direction.h"
#include "render/depth/camera_angles.h"
#include "render/depth/item_config.h"

namespace twinnel::render {

bool isCharacter(world::ItemType type) {
  return type == world::ItemType::zozo || type == world::ItemType::viroz || type == world::ItemType::twinnel;
}

void chooseCharacterArt(const world::LiveItem& item, const AppearanceContext& context, CharacterArt& art) {
  const auto* character = payloadOf<world::CharacterPayload>(item);
  const world::Xyz facing = character != nullptr ? character->facing : world::Xyz{0, -1, 0};
  // A joined pair shows its lower half: Zevur carries Zide.
  art.name.assign(item.type == world::ItemType::zozo ? "zozo.walking.d" : "viroz.walking.d");
  // '0' + n writes the direction as one character; direction 3 gives "viroz.walking.d3".
  art.name += static_cast<char>('0' + art8(facing, context));
  art.animated = character != nullptr && character->action == world::CharacterAction::moving;
  // A standing character uses frame 2 of the walk, e.g. "zozo.walking.d3.2".
  if (!art.animated) art.name += ".2";
  art.flipX = spritesFlipped(context.quarter);
}

}  // namespace twinnel::render
