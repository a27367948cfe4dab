#pragma once

#include "world/catalogue/item_configs.h"
#include "world/catalogue/item_description.h"
#include "world/catalogue/item_type.h"
#include "world/geometry/records.h"

namespace twinnel::world {

// The unit size in pixels of an item: the box of one copy, which `times` repeats block by
// block. It depends on the configuration for blocks, barriers, monsters, pick-ups, sliding
// blocks, scenery players, moveable deadlies and emitters.
//
// Walls, floors and doors get their boxes from the room builder; what they return here is
// their shape for one block of their extent:
// - wall: 16 × 16 × 9999, one tile (the builder lays one per tile, outside the floor);
// - floor: 16 × 16 × 36, one block of floor area three blocks deep, so `times` gives the
//   natural box (the builder still widens it under doors);
// - door: the 32 × 24 × 48 extent of its frame, 32 along the wall and 24 through it.
// A `player` is the 12 × 12 × 12 character it places.
Xyz unitSizeOf(ItemType type, const ItemConfig& config);

inline Xyz unitSizeOf(const ItemDescription& item) { return unitSizeOf(item.type, item.config); }

}  // namespace twinnel::world
