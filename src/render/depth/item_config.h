#pragma once

#include <variant>

#include "world/catalogue/config_parts.h"
#include "world/room/live_item.h"

namespace twinnel::render {

// The item's configuration when it has that record; program-made items may carry none.
template <typename Config>
const Config* configOf(const world::LiveItem& item) {
  return std::get_if<Config>(&item.config);
}

template <typename Payload>
const Payload* payloadOf(const world::LiveItem& item) {
  return std::get_if<Payload>(&item.payload);
}

// How many times the item repeats its unit along each axis; 1 where it does not say.
inline world::Xyz repeatCountsOf(const world::LiveItem& item) {
  return std::visit(
      [](const auto& config) {
        if constexpr (requires { config.times; }) {
          return world::repeatCounts(config.times);
        } else {
          return world::kOneXyz;
        }
      },
      item.config);
}

}  // namespace twinnel::render
