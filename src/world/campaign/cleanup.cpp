#include "world/campaign/cleanup.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "world/campaign/fresh_id.h"
#include "world/campaign/item_record.h"
#include "world/campaign/planet_wall_tiles.h"
#include "world/error.h"

namespace twinnel::world {

namespace {

using Json = nlohmann::json;

enum class Axis { x, y };

const char* axisName(Axis axis) { return axis == Axis::x ? "x" : "y"; }

double axisOf(const Xyz& blocks, Axis axis) { return axis == Axis::x ? blocks.x : blocks.y; }

bool hasType(const Json& item, std::string_view type) {
  const auto found = item.find("type");
  return found != item.end() && *found == type;
}

Json& configOf(Json& item) {
  Json& config = item["config"];
  if (config.is_null()) config = Json::object();
  if (!config.is_object()) throw Error("config is not an object");
  return config;
}

double finiteNumber(const Json& value, const std::string& what) {
  if (!value.is_number() || !std::isfinite(value.get<double>())) throw Error(what + " is not a finite number");
  return value.get<double>();
}

// A repeat count of `times` along one axis, or `absent` when it has none.
double timesAlong(const Json& config, const char* axis, double absent) {
  const auto times = config.find("times");
  if (times == config.end()) return absent;
  if (!times->is_object()) throw Error("times is not an object");
  const auto count = times->find(axis);
  return count == times->end() ? absent : finiteNumber(*count, std::string("times.") + axis);
}

// The axis a wall extends along: across the side it stands on.
Axis wallAxis(const Json& config) {
  const auto direction = config.find("direction");
  if (direction != config.end() && direction->is_string()) {
    const auto& name = direction->get_ref<const std::string&>();
    if (name == "away" || name == "towards") return Axis::x;
    if (name == "left" || name == "right") return Axis::y;
  } else if (direction != config.end() && direction->is_object()) {
    const double x = finiteNumber(direction->value("x", Json(0)), "direction.x");
    const double y = finiteNumber(direction->value("y", Json(0)), "direction.y");
    return std::abs(x) >= std::abs(y) ? Axis::y : Axis::x;
  }
  throw Error("wall direction is missing or unknown");
}

void retileWall(Json& wall, std::string_view planet) {
  Json& config = configOf(wall);
  const auto tiles = config.find("tiles");
  if (!config.contains("times") && tiles != config.end()) return;

  const Axis axis = wallAxis(config);
  const double fromTiles = tiles == config.end() ? 1 : tiles->is_array() ? static_cast<double>(tiles->size()) : -1;
  const double count = timesAlong(config, axisName(axis), fromTiles);
  if (count < 0 || count > kMaxWallTilesPerWall || std::trunc(count) != count) {
    throw Error("wall tile count is not a whole number from 0 to " + std::to_string(kMaxWallTilesPerWall));
  }
  const std::span<const std::string_view> cycle = wallTileCycle(planet);
  if (cycle.empty()) throw Error("no wall tiles for planet " + std::string(planet));

  // A fractional position starts at the tile of the block it lies in.
  const auto length = static_cast<double>(cycle.size());
  const double offset = std::fmod(std::floor(axisOf(itemPosition(wall), axis)), length);
  const auto start = static_cast<std::size_t>(offset < 0 ? offset + length : offset);
  Json newTiles = Json::array();
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) newTiles.push_back(cycle[(start + k) % cycle.size()]);
  config["tiles"] = std::move(newTiles);
  config.erase("times");
}

// Splits a tower block spread over x or y into one tower item per column, each keeping the
// height. The new items take fresh ids so that they cannot collide with the room's others.
void splitTower(Json& items, const std::string& id) {
  Json& tower = items[id];
  const Json& config = configOf(tower);
  const double tx = timesAlong(config, "x", 1);
  const double ty = timesAlong(config, "y", 1);
  const double tz = timesAlong(config, "z", 1);
  if (std::ceil(std::max(tx, 1.0)) * std::ceil(std::max(ty, 1.0)) > kMaxTowerPiecesPerBlock) {
    throw Error("tower block would split into more than " + std::to_string(kMaxTowerPiecesPerBlock) + " pieces");
  }

  Json newConfig = {{"style", "tower"}};
  if (const auto disappearing = config.find("disappearing"); disappearing != config.end()) {
    newConfig["disappearing"] = *disappearing;
  }
  if (tz > 1) newConfig["times"] = {{"z", config.at("times").at("z")}};
  if (tx <= 1 && ty <= 1) {
    tower["config"] = std::move(newConfig);
    return;
  }

  Json piece = std::move(tower);
  items.erase(id);
  const Xyz origin = itemPosition(piece);
  piece["config"] = std::move(newConfig);
  const std::string_view prefix = *shortIdPrefix("block");
  for (double i = 0; i < tx; ++i) {
    for (double j = 0; j < ty; ++j) {
      piece["position"] = positionToJson({origin.x + i, origin.y + j, origin.z});
      items[freshItemId(prefix, [&items](const std::string& candidate) { return items.contains(candidate); })] = piece;
    }
  }
}

bool isTowerBlock(const Json& item) {
  if (!hasType(item, "block")) return false;
  const auto config = item.find("config");
  return config != item.end() && config->is_object() && config->value("style", Json()) == "tower";
}

void cleanUpRoom(Json& room) {
  Json& items = room["items"];
  if (!items.is_object()) throw Error("items is not an object");
  const auto planet = room.find("planet");
  const std::string_view planetName = planet != room.end() && planet->is_string() ? planet->get_ref<const std::string&>() : "";

  std::vector<std::string> towers;
  for (auto& [id, item] : items.items()) {
    if (!item.is_object()) throw Error("item " + id + " is not an object");
    try {
      if (hasType(item, "wall")) retileWall(item, planetName);
    } catch (const std::exception& cause) {
      throw Error("cannot clean up wall " + id, cause);
    }
    if (isTowerBlock(item)) towers.push_back(id);
  }
  for (const std::string& id : towers) {
    try {
      splitTower(items, id);
    } catch (const std::exception& cause) {
      throw Error("cannot clean up tower block " + id, cause);
    }
  }
}

}  // namespace

void cleanUpDownloadedCampaign(Campaign& campaign) {
  for (auto& [id, room] : campaign.rooms) {
    try {
      cleanUpRoom(room);
    } catch (const std::exception& cause) {
      throw Error("cannot clean up room " + id, cause);
    }
  }
}

}  // namespace twinnel::world
