#include "sim/devices/emitted_items.h"

#include <algorithm>
#include <cctype>

namespace twinnel::sim {

namespace {

bool isCount(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Consumes `prefix` from the front of `text` when it is there.
bool consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

bool isEmittedBy(std::string_view itemId, world::ItemType type, std::string_view emitterId) {
  if (!consume(itemId, world::nameOf(type)) || !consume(itemId, "/") || !consume(itemId, emitterId) ||
      !consume(itemId, "-")) {
    return false;
  }
  // Exactly two counts must follow, so that emitter "a" does not claim the items of "a-1".
  const std::size_t dash = itemId.find('-');
  return dash != std::string_view::npos && isCount(itemId.substr(0, dash)) && isCount(itemId.substr(dash + 1));
}

std::size_t countEmittedBy(const world::LiveRoom& room, world::ItemType type, std::string_view emitterId) {
  return static_cast<std::size_t>(std::ranges::count_if(room.itemsInOrder(), [&](world::ItemHandle handle) {
    return isEmittedBy(room.item(handle).id, type, emitterId);
  }));
}

}  // namespace twinnel::sim
