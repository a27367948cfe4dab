/*
 * Maps the two direction settings to and from their names and reads and writes them as JSON
 * strings. The enum value is the name's position in its table. An unknown name read from JSON
 * throws the game's Error, naming the setting.
 */
#include "input/input_settings.h"

#include <nlohmann/json.hpp>
#include <string>

#include "world/error.h"

namespace twinnel::input {

namespace {

template <typename Enum, std::size_t N>
std::optional<Enum> fromName(const std::array<std::string_view, N>& names, std::string_view name) {
  // The index becomes the enum value, so each name table must list names in enumerator order:
  // "8-way" at index 1 gives eightWay.
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

template <typename Enum>
Enum requireName(std::optional<Enum> value, std::string_view setting, const std::string& name) {
  // For example, "unknown directionsRelativeTo camera".
  if (!value) throw Error("unknown " + std::string(setting) + " " + name);
  return *value;
}

}  // namespace

std::optional<InputDirectionMode> inputDirectionModeFromName(std::string_view name) {
  return fromName<InputDirectionMode>(kInputDirectionModeNames, name);
}

std::optional<DirectionsRelativeTo> directionsRelativeToFromName(std::string_view name) {
  return fromName<DirectionsRelativeTo>(kDirectionsRelativeToNames, name);
}

void to_json(nlohmann::json& out, InputDirectionMode mode) { out = inputDirectionModeName(mode); }

void from_json(const nlohmann::json& in, InputDirectionMode& mode) {
  // get<std::string> throws nlohmann's type error when the JSON value is not a string.
  const auto name = in.get<std::string>();
  mode = requireName(inputDirectionModeFromName(name), "inputDirectionMode", name);
}

void to_json(nlohmann::json& out, DirectionsRelativeTo relativeTo) { out = directionsRelativeToName(relativeTo); }

void from_json(const nlohmann::json& in, DirectionsRelativeTo& relativeTo) {
  const auto name = in.get<std::string>();
  relativeTo = requireName(directionsRelativeToFromName(name), "directionsRelativeTo", name);
}

}  // namespace twinnel::input
