#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/catalogue/room_description.h"
#include "world/catalogue/room_enums.h"
#include "world/room/item_handle.h"
#include "world/room/item_ref.h"
#include "world/room/live_item.h"
#include "world/room/spatial_index.h"

namespace twinnel::world {

// A room in play: its items, addressed by handle and by id and kept in insertion order, and
// the spatial index over them. The room operations (room_operations.h) keep all of these in
// step; this class only stores.
class LiveRoom {
 public:
  std::string id;
  Planet planet = Planet::ruradorari;
  RoomColor color;
  nlohmann::json meta;            // null when the description has none
  std::optional<double> height;   // blocks
  // The description the room was built from. Shared and never changed: later additions build
  // from it, and saves write it back.
  std::shared_ptr<const nlohmann::json> roomJson;
  double roomTime = 0;
  std::int64_t progression = 0;

  // kNoItem when the room has no item with that id.
  ItemHandle find(std::string_view itemId) const;
  bool contains(ItemHandle handle) const { return handle < slots_.size() && slots_[handle].has_value(); }

  LiveItem& item(ItemHandle handle) { return *slots_[handle]; }
  const LiveItem& item(ItemHandle handle) const { return *slots_[handle]; }

  // The item a weak reference names, or null once that item has left the room.
  LiveItem* resolve(const ItemRef& ref);
  const LiveItem* resolve(const ItemRef& ref) const;
  ItemHandle handleOf(const ItemRef& ref) const;
  ItemRef refTo(ItemHandle handle) const;

  // Every item, in the order it was added.
  std::span<const ItemHandle> itemsInOrder() const { return order_; }
  std::size_t itemCount() const { return order_.size(); }
  // One past the largest handle ever given out: per-item scratch can be sized by it.
  std::size_t handleLimit() const { return slots_.size(); }

  SpatialIndex& spatialIndex() { return index_; }
  const SpatialIndex& spatialIndex() const { return index_; }

  // Storage only: callers use addItemToRoom and removeItemFromRoom, which also keep the index
  // and the standing relations in step. The id must not be in the room.
  ItemHandle store(LiveItem item);
  LiveItem release(ItemHandle handle);

  // A fresh, empty index; the items stay.
  void clearSpatialIndex() { index_ = SpatialIndex{}; }

 private:
  struct IdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  std::vector<std::optional<LiveItem>> slots_;
  // Bumped whenever a slot is emptied, so references to its old item stop resolving.
  std::vector<std::uint32_t> generations_;
  std::vector<ItemHandle> freeSlots_;
  std::unordered_map<std::string, ItemHandle, IdHash, std::equal_to<>> byId_;
  std::vector<ItemHandle> order_;
  SpatialIndex index_;
};

}  // namespace twinnel::world
