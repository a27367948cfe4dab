#pragma once

#include <string>

#include "render/sprites/sprite_tables.h"
#include "world/geometry/records.h"
#include "world/room/live_item.h"
#include "world/room/live_room.h"

namespace twinnel::render {

// The sheet picture an item shows: one frame, or an animation.
struct ItemArt {
  std::string name;  // empty: the item draws nothing
  bool animated = false;
  bool flipX = false;

  friend bool operator==(const ItemArt&, const ItemArt&) = default;
};

// What the art of an item depends on besides the item.
struct ItemArtContext {
  const world::LiveRoom& room;
  const world::Xy& quarter;
  const SpriteTables& sheet;
};

// Chooses the item's art into `art`, reusing its text's memory so that a frame allocates
// nothing once names have been seen. Floors, walls and doors are drawn apart.
void chooseItemArt(const world::LiveItem& item, const ItemArtContext& context, ItemArt& art);

}  // namespace twinnel::render
