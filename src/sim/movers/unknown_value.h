#pragma once

#include <string>

#include "world/catalogue/named_enum.h"
#include "world/error.h"

namespace twinnel::sim {

// Room descriptions are checked when read, so only a corrupted value gets here; it has no name,
// which is why the message ends with its number.
template <world::HasUnknownMessage Enum>
[[noreturn]] void throwUnknownValue(Enum value) {
  throw Error(std::string(world::EnumNames<Enum>::unknownMessage) + std::to_string(static_cast<int>(value)));
}

}  // namespace twinnel::sim
