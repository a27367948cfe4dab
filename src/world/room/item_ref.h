#pragma once

#include <cstdint>

#include "world/room/item_handle.h"

namespace twinnel::world {

// A reference that may outlive its item. Handles are reused after removal, so the reference
// also carries the slot's generation; the room resolves it to the item only while both match.
struct ItemRef {
  ItemHandle handle = kNoItem;
  std::uint32_t generation = 0;

  constexpr bool empty() const { return handle == kNoItem; }
  friend constexpr bool operator==(const ItemRef&, const ItemRef&) = default;
};

inline constexpr ItemRef kNoItemRef{};

}  // namespace twinnel::world
