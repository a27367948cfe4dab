#pragma once

#include <string_view>

namespace twinnel::world {

// The columns of an item type that place the item rather than configure it; every other
// column is a configuration field of that name.
constexpr bool isPlacementColumn(std::string_view name) {
  return name == "room" || name == "id" || name == "x" || name == "y" || name == "z";
}

// The top-level fields that name the encoding and its absent marker: they belong to the columnar
// file, not to the campaign it holds.
constexpr bool isEncodingField(std::string_view name) { return name == "_enc" || name == "_absent"; }

}  // namespace twinnel::world
