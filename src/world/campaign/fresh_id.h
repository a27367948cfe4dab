#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace twinnel::world {

// The short prefix of ids the program invents for items of `type` ("b" for block, "pl" for
// player, ...), or nothing for a type that has none.
std::optional<std::string_view> shortIdPrefix(std::string_view type);

// The first of prefix, prefix + "1", prefix + "2", ... for which `isTaken` is false; `isTaken`
// answers whether the room's items already have that id.
template <class IsTaken>
std::string freshItemId(std::string_view prefix, IsTaken&& isTaken) {
  std::string id(prefix);
  for (unsigned long long number = 1; isTaken(id); ++number) {
    id.resize(prefix.size());
    id += std::to_string(number);
  }
  return id;
}

}  // namespace twinnel::world
