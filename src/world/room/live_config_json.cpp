/*
 * Converts a configuration to and from its live JSON form. Only the direction and startDirection
 * fields are rewritten, between direction names and unit vectors, and everything else passes
 * through toJson and configFromJson.
 */
#include "world/room/live_config_json.h"

#include <array>
#include <string_view>

#include "world/catalogue/config_json.h"
#include "world/geometry/direction_of_vector.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/directions.h"
#include "world/room/live_json_values.h"

namespace twinnel::world {
namespace {

// The configuration fields that hold a horizontal direction.
constexpr std::array<std::string_view, 2> kDirectionFields{"direction", "startDirection"};

}  // namespace

nlohmann::json liveConfigToJson(const ItemConfig& config) {
  nlohmann::json json = toJson(config);
  // Configurations that do not serialise to an object have no fields to rewrite.
  if (!json.is_object()) return json;
  for (const std::string_view name : kDirectionFields) {
    const nlohmann::json* found = findField(json, name);
    if (found == nullptr || !found->is_string()) continue;
    // A name that directionXy8FromName does not recognise stays a string.
    if (const auto direction = directionXy8FromName(found->get_ref<const std::string&>())) {
      json[std::string(name)] = LiveValue<Xyz>::write(unitVectorOf(*direction));
    }
  }
  return json;
}

// The JSON is taken by value so its fields can be rewritten before parsing.
ItemConfig liveConfigFromJson(ItemType type, nlohmann::json json) {
  if (json.is_object()) {
    for (const std::string_view name : kDirectionFields) {
      const nlohmann::json* found = findField(json, name);
      if (found == nullptr || !found->is_object()) continue;
      const Xyz vector = LiveValue<Xyz>::read(*found, type);
      // Only x and y are matched. A vector that is not one of the directions stays an object for
      // configFromJson.
      if (const auto direction = directionXy8Of(Xy{vector.x, vector.y})) {
        json[std::string(name)] = std::string(directionName(*direction));
      }
    }
  }
  return configFromJson(type, json);
}

}  // namespace twinnel::world
