/*
 * Rewrites a downloaded campaign in place, room by room. A wall whose tiles come from a `times`
 * count gets an explicit `tiles` list cut from its planet's tile cycle. A tower block spread over
 * x or y is replaced by single-column tower items under fresh ids. One CleanUpBudget is shared by
 * every room, so the limits hold for the whole campaign, and each failure is rethrown wrapped with
 * its item and room.
 */
#include "world/campaign/cleanup.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "world/campaign/fresh_id.h"
#include "world/campaign/item_record.h"
#include "world/campaign/planet_wall_tiles.h"
#include "world/error.h"
#include "world/geometry/axes.h"

namespace twinnel::world {

namespace {

using Json = nlohmann::json;
using Object = Json::object_t;

// Walls run along x or y only.
const char* axisName(Axis axis) { return axis == Axis::x ? "x" : "y"; }

bool isString(const Json* value, std::string_view text) {
  return value && value->is_string() && value->get_ref<const std::string&>() == text;
}

Object& configOf(Json& item) {
  Json& config = item["config"];
  // A missing config becomes an empty object so that later inserts have a place to go; any other
  // non-object is refused.
  if (config.is_null()) config = Json::object();
  if (!config.is_object()) throw Error("config is not an object");
  return config.get_ref<Object&>();
}

const Json* findMember(const Object& object, const std::string& name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &found->second;
}

// What the clean-up has created so far in the campaign, against its limits.
class CleanUpBudget {
 public:
  void spendWallTiles(double count) { spend(wallTiles_, count, kMaxWallTilesPerCampaign, "wall tiles"); }
  void spendTowerPieces(double count) { spend(towerPieces_, count, kMaxTowerPiecesPerCampaign, "tower pieces"); }

 private:
  // The count is added before the check, so the spend that crosses the limit throws: 64 walls of
  // 1024 tiles reach exactly 65536 and pass, and one more tile throws.
  static void spend(double& spent, double count, std::size_t limit, const char* what) {
    spent += count;
    if (spent > static_cast<double>(limit)) {
      throw Error("the clean-up would create more than " + std::to_string(limit) + " " + what + " in the campaign");
    }
  }

  // Kept as doubles because tower pieces are charged from rounded-up double counts.
  double wallTiles_ = 0;
  double towerPieces_ = 0;
};

// A repeat count of `times` along one axis, or `absent` when it has none.
double timesAlong(const Object& config, const char* axis, double absent) {
  // The absent value is returned both when `times` is missing and when it has no entry for this
  // axis.
  const Json* times = findMember(config, "times");
  if (!times) return absent;
  if (!times->is_object()) throw Error("times is not an object");
  const Json* count = findMember(times->get_ref<const Object&>(), axis);
  return count ? finiteNumber(*count, std::string("times.") + axis) : absent;
}

// The axis a wall extends along: across the side it stands on.
Axis wallAxis(const Object& config) {
  const Json* direction = findMember(config, "direction");
  if (direction && direction->is_string()) {
    const auto& name = direction->get_ref<const std::string&>();
    // Walls facing away or towards extend along x; walls facing left or right extend along y.
    if (name == "away" || name == "towards") return Axis::x;
    if (name == "left" || name == "right") return Axis::y;
  } else if (direction && direction->is_object()) {
    const Object& vector = direction->get_ref<const Object&>();
    const Json* x = findMember(vector, "x");
    const Json* y = findMember(vector, "y");
    const double along = x ? finiteNumber(*x, "direction.x") : 0;
    const double across = y ? finiteNumber(*y, "direction.y") : 0;
    // A vector direction takes its larger component: {x: 1, y: 0} runs the wall along y, {x: 0, y:
    // 2} along x, and a tie, including {}, gives y.
    return std::abs(along) >= std::abs(across) ? Axis::y : Axis::x;
  }
  throw Error("wall direction is missing or unknown");
}

void retileWall(Json& wall, std::string_view planet, CleanUpBudget& budget) {
  Object& config = configOf(wall);
  const Json* tiles = findMember(config, "tiles");
  // A wall that already lists tiles and has no `times` is left as it is.
  if (!findMember(config, "times") && tiles) return;

  const Axis axis = wallAxis(config);
  // With no tiles, a wall defaults to one tile; with a tiles array, to its length; with any other
  // tiles value, to -1, which the check below refuses unless `times` gives a count.
  const double fromTiles = !tiles ? 1 : tiles->is_array() ? static_cast<double>(tiles->size()) : -1;
  const double count = timesAlong(config, axisName(axis), fromTiles);
  // For example, 2.5, -1 or 1025 is refused, while 0 gives an empty tiles list.
  if (count < 0 || count > kMaxWallTilesPerWall || std::trunc(count) != count) {
    throw Error("wall tile count is not a whole number from 0 to " + std::to_string(kMaxWallTilesPerWall));
  }
  budget.spendWallTiles(count);
  const std::span<const std::string_view> cycle = wallTileCycle(planet);
  if (cycle.empty()) throw Error("no wall tiles for planet " + std::string(planet));

  // A fractional position starts at the tile of the block it lies in.
  const auto length = static_cast<double>(cycle.size());
  const double offset = std::fmod(std::floor(component(itemPosition(wall), axis)), length);
  // A cycle of 4 at axis position -1.5: floor gives -2, fmod gives -2, and adding 4 starts at tile
  // 2.
  const auto start = static_cast<std::size_t>(offset < 0 ? offset + length : offset);
  Json newTiles = Json::array();
  // Continuing the example with count 5, the tiles are cycle indices 2, 3, 0, 1, 2.
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) newTiles.push_back(cycle[(start + k) % cycle.size()]);
  config.insert_or_assign("tiles", std::move(newTiles));
  // Once `times` is erased, a second clean-up finds tiles without `times` and leaves the wall
  // alone.
  config.erase("times");
}

// Splits a tower block spread over x or y into one tower item per column, each keeping the
// height. The new items take fresh ids so that they cannot collide with the room's others.
void splitTower(Json& items, const std::string& id, FreshIds& pieceIds, CleanUpBudget& budget) {
  Json& tower = items[id];
  const Object& config = configOf(tower);
  const double tx = timesAlong(config, "x", 1);
  const double ty = timesAlong(config, "y", 1);
  // Each axis defaults to 1 when `times` does not name it.
  const double tz = timesAlong(config, "z", 1);

  // The new config keeps only style, disappearing and a z repeat; every other field of the old
  // config is dropped.
  Json newConfig = {{"style", "tower"}};
  if (const Json* disappearing = findMember(config, "disappearing")) newConfig["disappearing"] = *disappearing;
  // The raw times.z value is copied as written. tz above 1 proves that times.z exists, so at()
  // cannot throw here.
  if (tz > 1) newConfig["times"] = {{"z", config.at("times").at("z")}};
  // A block with no x or y spread keeps its id and only has its config replaced.
  if (tx <= 1 && ty <= 1) {
    tower["config"] = std::move(newConfig);
    return;
  }

  // Each factor is rounded up, the same number of steps the loops below take: tx 2.5 and ty 1
  // charge 3 pieces, and i runs 0, 1, 2.
  budget.spendTowerPieces(std::ceil(std::max(tx, 1.0)) * std::ceil(std::max(ty, 1.0)));
  Json piece = std::move(tower);
  items.erase(id);
  // The tower is moved out before its entry is erased, and its id is then handed back to pieceIds.
  pieceIds.freed(id);
  // The origin is read from the moved item before the loop overwrites its position.
  const Xyz origin = itemPosition(piece);
  piece["config"] = std::move(newConfig);
  for (double i = 0; i < tx; ++i) {
    for (double j = 0; j < ty; ++j) {
      // Every piece is a copy of the same item with the new config; only its position changes,
      // stepping by whole units from the origin.
      piece["position"] = positionToJson({origin.x + i, origin.y + j, origin.z});
      items[pieceIds.next()] = piece;
    }
  }
}

bool isTowerBlock(const Object& item) {
  if (!isString(findMember(item, "type"), "block")) return false;
  const Json* config = findMember(item, "config");
  return config && config->is_object() && isString(findMember(config->get_ref<const Object&>(), "style"), "tower");
}

void cleanUpRoom(Json& room, CleanUpBudget& budget) {
  if (!room.is_object()) throw Error("the room is not an object");
  Json& items = room["items"];
  if (!items.is_object()) throw Error("items is not an object");
  const Json* planet = findMember(room.get_ref<const Object&>(), "planet");
  const std::string_view planetName =
      planet && planet->is_string() ? std::string_view(planet->get_ref<const std::string&>()) : std::string_view();

  std::vector<std::string> towers;
  for (auto& [id, item] : items.get_ref<Object&>()) {
    if (!item.is_object()) throw Error("item " + id + " is not an object");
    const Object& fields = item.get_ref<const Object&>();
    try {
      if (isString(findMember(fields, "type"), "wall")) retileWall(item, planetName, budget);
    } catch (const std::exception& cause) {
      throw Error("cannot clean up wall " + id, cause);
    }
    // Towers are only gathered here, because splitting adds and erases entries of the map being
    // iterated.
    if (isTowerBlock(fields)) towers.push_back(id);
  }
  // The collision check captures items by reference, so ids taken by pieces from earlier splits
  // count as used too.
  FreshIds pieceIds(*shortIdPrefix("block"), [&items](const std::string& id) { return items.contains(id); });
  for (const std::string& id : towers) {
    try {
      splitTower(items, id, pieceIds, budget);
    } catch (const std::exception& cause) {
      throw Error("cannot clean up tower block " + id, cause);
    }
  }
}

}  // namespace

void cleanUpDownloadedCampaign(Campaign& campaign) {
  CleanUpBudget budget;
  // The budget is created once outside this loop, so tiles and pieces from earlier rooms count
  // against the limits for later ones.
  for (auto& [id, room] : campaign.rooms) {
    try {
      cleanUpRoom(room, budget);
    } catch (const std::exception& cause) {
      throw Error("cannot clean up room " + id, cause);
    }
  }
}

}  // namespace twinnel::world
