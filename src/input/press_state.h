#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace twinnel::input {

// `tap`: pressed now and not in the frame before; `hold`: pressed in both.
enum class PressState : std::uint8_t { tap, hold, released };

inline constexpr std::array<std::string_view, 3> kPressStateNames = {"tap", "hold", "released"};

constexpr std::string_view pressStateName(PressState state) {
  return kPressStateNames[static_cast<std::size_t>(state)];
}

}  // namespace twinnel::input
