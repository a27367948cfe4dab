#pragma once

#include <string_view>

namespace twinnel::world {

// The columns of an item type that place the item rather than configure it; every other
// column is a configuration field of that name.
constexpr bool isPlacementColumn(std::string_view name) {
  return name == "room" || name == "id" || name == "x" || name == "y" || name == "z";
}

}  // namespace twinnel::world
