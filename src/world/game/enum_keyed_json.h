#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "world/catalogue/json_codec.h"

// Maps keyed by a named enum (characters, planets) as JSON objects keyed by the names.

namespace twinnel::world {

template <NamedEnum Key, typename Value, typename WriteValue>
nlohmann::json enumKeyedToJson(const std::map<Key, Value>& entries, WriteValue&& writeValue) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : entries) object[std::string(nameOf(key))] = writeValue(value);
  return object;
}

// readValue(json, path) reads one entry; an unknown key fails, naming it.
template <NamedEnum Key, typename ReadValue>
auto enumKeyedFromJson(const nlohmann::json& json, const JsonPath& path, ReadValue&& readValue) {
  using Value = decltype(readValue(json, path));
  requireObject(json, path);
  std::map<Key, Value> entries;
  for (const auto& [name, value] : json.items()) {
    const JsonPath entryPath = path.field(name);
    entries.emplace(Codec<Key>::read(name, entryPath), readValue(value, entryPath));
  }
  return entries;
}

}  // namespace twinnel::world
