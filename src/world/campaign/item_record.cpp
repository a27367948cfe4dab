#include "world/campaign/item_record.h"

#include <cmath>
#include <cstdint>

#include "world/error.h"

namespace twinnel::world {

namespace {

nlohmann::json coordinate(double value) {
  if (std::trunc(value) == value && std::abs(value) <= kMaxExactInteger) {
    return static_cast<std::int64_t>(value);
  }
  return value;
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
  return {finiteCoordinate(*position, "x"), finiteCoordinate(*position, "y"), finiteCoordinate(*position, "z")};
}

}  // namespace twinnel::world
