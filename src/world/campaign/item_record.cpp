/*
 * Builds and checks the JSON description of a room item: type, position and config. Positions are
 * written with whole numbers as integers. Reading a position or checking a whole item fails with
 * an Error at the first field that is missing, extra, of the wrong kind or not finite.
 */
#include "world/campaign/item_record.h"

#include <cmath>
#include <cstdint>

#include "world/campaign/bounded_json.h"
#include "world/campaign/columnar_layout.h"
#include "world/campaign/known_fields.h"
#include "world/error.h"

namespace twinnel::world {

namespace {

nlohmann::json coordinate(double value) {
  // Only whole values within the range a double holds exactly become integers: 2.0 gives 2, 2.5
  // stays 2.5, and 1e300 stays a double because int64 cannot hold it.
  if (std::trunc(value) == value && std::abs(value) <= kMaxExactInteger) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

void checkItemConfig(const nlohmann::json& config) {
  for (const auto& [name, value] : config.items()) {
    // These names are the columnar form's placement columns, so a config field named x could not
    // be told apart from the position there.
    if (isPlacementColumn(name)) throw Error("item has a config field named like a placement column: " + name);
    checkCampaignValueDepth(value, "item config " + name);
  }
}

double finiteCoordinate(const nlohmann::json& position, const char* axis) {
  const auto found = position.find(axis);
  if (found == position.end() || !found->is_number()) throw Error(std::string("item position has no number ") + axis);
  const double value = found->get<double>();
  if (!std::isfinite(value)) throw Error(std::string("item position ") + axis + " is not finite");
  return value;
}

}  // namespace

double finiteNumber(const nlohmann::json& value, const std::string& what) {
  if (!value.is_number()) throw Error(what + " is not a number: " + value.dump());
  const double number = value.get<double>();
  if (!std::isfinite(number)) throw Error(what + " is not a finite number");
  return number;
}

nlohmann::json itemRecord(std::string_view type, const Xyz& blocks, nlohmann::json::object_t config) {
  // object_t sorts its keys, so the record reads config, position, type whatever order the emplace
  // calls take.
  nlohmann::json::object_t record;
  record.emplace("config", std::move(config));
  record.emplace("position", positionToJson(blocks));
  record.emplace("type", type);
  return record;
}

nlohmann::json positionToJson(const Xyz& blocks) {
  nlohmann::json::object_t position;
  position.emplace("x", coordinate(blocks.x));
  position.emplace("y", coordinate(blocks.y));
  position.emplace("z", coordinate(blocks.z));
  return position;
}

Xyz itemPosition(const nlohmann::json& item) {
  const auto position = item.is_object() ? item.find("position") : item.end();
  if (position == item.end() || !position->is_object()) throw Error("item has no position");
  // Unknown fields are reported before missing or non-finite coordinates.
  requireKnownFields(*position, {"x", "y", "z"}, "item position");
  return {finiteCoordinate(*position, "x"), finiteCoordinate(*position, "y"), finiteCoordinate(*position, "z")};
}

void checkItemRecord(const nlohmann::json& item) {
  if (!item.is_object()) throw Error("item is not a JSON object");
  requireKnownFields(item, {"config", "position", "type"}, "item");
  const auto type = item.find("type");
  if (type == item.end() || !type->is_string()) throw Error("item has no type");
  const auto config = item.find("config");
  if (config == item.end() || !config->is_object()) throw Error("item has no config object");
  checkItemConfig(*config);
  itemPosition(item);  // read only to be checked
}

}  // namespace twinnel::world
