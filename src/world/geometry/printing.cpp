/*
 * Writes geometry records and direction names to streams as brace-wrapped field lists, with each
 * number in the shortest text that std::to_chars gives. Partial vectors skip their absent
 * components, so a PartialXyz holding only z of 2 prints "{z: 2}". Axes and directions print their
 * names.
 */
#include "world/geometry/printing.h"

#include <array>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

namespace twinnel::world {

namespace {

void writeNumber(std::ostream& out, double value) { out << shortestNumberText(value); }

// Writes "{name: value, ...}", leaving out absent fields.
std::ostream& writeFields(std::ostream& out,
                          std::initializer_list<std::pair<std::string_view, std::optional<double>>> fields) {
  out << '{';
  // The flag puts ", " before every present field but the first, so skipped fields leave no stray
  // separators. A record with every field absent prints "{}".
  bool first = true;
  for (const auto& [name, value] : fields) {
    if (!value) continue;
    out << (first ? "" : ", ") << name << ": ";
    writeNumber(out, *value);
    first = false;
  }
  return out << '}';
}

}  // namespace

std::string shortestNumberText(double value) {
  // to_chars with no format gives the shortest text that reads back as the same double.
  // written.ptr marks its end, so the string takes only the characters written, not the
  // zero-filled rest of the buffer.
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return {digits.data(), written.ptr};
}

std::ostream& operator<<(std::ostream& out, const Xyz& vector) {
  return writeFields(out, {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}});
}

std::ostream& operator<<(std::ostream& out, const Xy& vector) {
  return writeFields(out, {{"x", vector.x}, {"y", vector.y}});
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return writeFields(
      out, {{"x", box.x}, {"y", box.y}, {"z", box.z}, {"xd", box.xd}, {"yd", box.yd}, {"zd", box.zd}});
}

std::ostream& operator<<(std::ostream& out, const PartialXyz& vector) {
  return writeFields(out, {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}});
}

std::ostream& operator<<(std::ostream& out, const PartialXy& vector) {
  return writeFields(out, {{"x", vector.x}, {"y", vector.y}});
}

std::ostream& operator<<(std::ostream& out, Axis axis) {
  constexpr std::array<std::string_view, 3> kAxisNames = {"x", "y", "z"};
  // Indexed by the enum's value, so x, y and z take entries 0, 1 and 2.
  return out << kAxisNames[static_cast<std::size_t>(axis)];
}

std::ostream& operator<<(std::ostream& out, DirectionXyz direction) { return out << directionName(direction); }
std::ostream& operator<<(std::ostream& out, DirectionXy8 direction) { return out << directionName(direction); }
std::ostream& operator<<(std::ostream& out, DirectionXy4 direction) { return out << directionName(direction); }

}  // namespace twinnel::world
