#pragma once

#include <string>

#include "render/appearance/appearance_context.h"
#include "world/room/live_item.h"

namespace twinnel::render {

// The one picture a character shows until the characters' own renderer draws them: a pose, or
// the walk cycle while walking.
struct CharacterArt {
  std::string name;
  bool animated = false;
  bool flipX = false;

  friend bool operator==(const CharacterArt&, const CharacterArt&) = default;
};

bool isCharacter(world::ItemType type);

// Chooses into `art`, reusing its text's memory, so a frame allocates nothing.
void chooseCharacterArt(const world::LiveItem& item, const AppearanceContext& context, CharacterArt& art);

}  // namespace twinnel::render
