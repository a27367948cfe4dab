#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace twinnel::world {

// Where a value sits in a description, kept as a chain of views on the stack so that reading
// builds no text unless it fails. The root names the record ("conveyor" + " config"); the
// other links name a field or a list position.
struct JsonPath {
  std::string_view name;
  const JsonPath* parent = nullptr;
  std::string_view rootSuffix = {};
  std::optional<std::size_t> index = {};

  JsonPath field(std::string_view fieldName) const { return {fieldName, this}; }
  JsonPath element(std::size_t position) const { return {{}, this, {}, position}; }
};

// "invalid conveyor config: direction " + detail.
[[noreturn]] void failAt(const JsonPath& path, std::string_view detail);
[[noreturn]] void failAt(const JsonPath& path, std::string_view detail, const std::exception& cause);

// The value as a message shows it: strings bare, anything else as JSON text.
std::string valueText(const nlohmann::json& value);

}  // namespace twinnel::world
