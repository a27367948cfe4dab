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

// Any integer names a direction once taken modulo 8.
constexpr DirectionXy8 directionXy8OfNumber(int number) { return static_cast<DirectionXy8>(number & 7); }

// Swaps the roles of x and y: 0 and 2 trade places, as do 3 and 7, and 4 and 6; 1 and 5 stay.
constexpr std::uint8_t reflectDirectionNumberAcrossDiagonal(std::uint8_t number) {
  return static_cast<std::uint8_t>((10 - number) & 7);
}

// The direction lists other parts of the game walk in these fixed orders.
inline constexpr std::array<DirectionXy4, 4> kCardinalDirections = {
    DirectionXy4::away, DirectionXy4::towards, DirectionXy4::left, DirectionXy4::right};
inline constexpr std::array<DirectionXy8, 4> kDiagonalDirections = {
    DirectionXy8::awayRight, DirectionXy8::towardsRight, DirectionXy8::towardsLeft, DirectionXy8::awayLeft};
// The cardinal list followed by the diagonal list.
inline constexpr std::array<DirectionXy8, 8> kCardinalThenDiagonalDirections = {
    toXy8(kCardinalDirections[0]), toXy8(kCardinalDirections[1]), toXy8(kCardinalDirections[2]),
    toXy8(kCardinalDirections[3]), kDiagonalDirections[0],         kDiagonalDirections[1],
    kDiagonalDirections[2],        kDiagonalDirections[3]};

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
