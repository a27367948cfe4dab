#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "input/input_assignment.h"

// The user settings the tracker reads fresh every frame, so a change applies on the next one.

namespace twinnel::input {

enum class InputDirectionMode : std::uint8_t { fourWay, eightWay, analogue };
enum class DirectionsRelativeTo : std::uint8_t { world, screen, mixed };

inline constexpr std::array<std::string_view, 3> kInputDirectionModeNames = {"4-way", "8-way", "analogue"};
inline constexpr std::array<std::string_view, 3> kDirectionsRelativeToNames = {"world", "screen", "mixed"};

inline constexpr InputDirectionMode kDefaultInputDirectionMode = InputDirectionMode::eightWay;
inline constexpr DirectionsRelativeTo kDefaultDirectionsRelativeTo = DirectionsRelativeTo::mixed;

constexpr std::string_view inputDirectionModeName(InputDirectionMode mode) {
  return kInputDirectionModeNames[static_cast<std::size_t>(mode)];
}
constexpr std::string_view directionsRelativeToName(DirectionsRelativeTo relativeTo) {
  return kDirectionsRelativeToNames[static_cast<std::size_t>(relativeTo)];
}

std::optional<InputDirectionMode> inputDirectionModeFromName(std::string_view name);
std::optional<DirectionsRelativeTo> directionsRelativeToFromName(std::string_view name);

// Unknown names throw.
void to_json(nlohmann::json& out, InputDirectionMode mode);
void from_json(const nlohmann::json& in, InputDirectionMode& mode);
void to_json(nlohmann::json& out, DirectionsRelativeTo relativeTo);
void from_json(const nlohmann::json& in, DirectionsRelativeTo& relativeTo);

// The assignment is borrowed: it must stay alive until the next snapshot replaces the settings.
struct InputSettings {
  const InputAssignment* assignment = nullptr;
  InputDirectionMode directionMode = kDefaultInputDirectionMode;
  DirectionsRelativeTo directionsRelativeTo = kDefaultDirectionsRelativeTo;
};

}  // namespace twinnel::input
