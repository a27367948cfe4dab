#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace twinnel::world {

// Each horizontal direction's value is its direction number: the angle from +x towards +y in
// steps of 45 degrees, which is also the dN part of texture names.
enum class DirectionXy8 : std::uint8_t {
  left = 0,
  awayLeft = 1,
  away = 2,
  awayRight = 3,
  right = 4,
  towardsRight = 5,
  towards = 6,
  towardsLeft = 7,
};

// The four cardinal directions, numbered as in DirectionXy8.
enum class DirectionXy4 : std::uint8_t {
  left = 0,
  away = 2,
  right = 4,
  towards = 6,
};

// The eight horizontal directions and the two vertical ones.
enum class DirectionXyz : std::uint8_t {
  left = 0,
  awayLeft = 1,
  away = 2,
  awayRight = 3,
  right = 4,
  towardsRight = 5,
  towards = 6,
  towardsLeft = 7,
  up = 8,
  down = 9,
};

// Names in direction-number order; up and down follow.
inline constexpr std::array<std::string_view, 10> kDirectionNames = {
    "left", "awayLeft", "away", "awayRight", "right", "towardsRight", "towards", "towardsLeft", "up", "down"};

constexpr std::uint8_t directionNumber(DirectionXy8 direction) { return static_cast<std::uint8_t>(direction); }
constexpr std::uint8_t directionNumber(DirectionXy4 direction) { return static_cast<std::uint8_t>(direction); }

constexpr DirectionXy8 toXy8(DirectionXy4 direction) { return static_cast<DirectionXy8>(direction); }

constexpr std::string_view directionName(DirectionXyz direction) {
  return kDirectionNames[static_cast<std::size_t>(direction)];
}
constexpr std::string_view directionName(DirectionXy8 direction) {
  return kDirectionNames[static_cast<std::size_t>(direction)];
}
constexpr std::string_view directionName(DirectionXy4 direction) {
  return kDirectionNames[static_cast<std::size_t>(direction)];
}

constexpr std::optional<DirectionXyz> directionXyzFromName(std::string_view name) {
  for (std::size_t i = 0; i < kDirectionNames.size(); ++i) {
    if (kDirectionNames[i] == name) return static_cast<DirectionXyz>(i);
  }
  return std::nullopt;
}

constexpr std::optional<DirectionXy8> directionXy8FromName(std::string_view name) {
  const auto direction = directionXyzFromName(name);
  if (!direction || *direction == DirectionXyz::up || *direction == DirectionXyz::down) return std::nullopt;
  return static_cast<DirectionXy8>(*direction);
}

constexpr std::optional<DirectionXy4> directionXy4FromName(std::string_view name) {
  const auto direction = directionXy8FromName(name);
  if (!direction || directionNumber(*direction) % 2 != 0) return std::nullopt;
  return static_cast<DirectionXy4>(*direction);
}

}  // namespace twinnel::world
