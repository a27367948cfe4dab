/*
 * Upgrades a saved live room's JSON in place to the current form, before it is read. The
 * room-level steps retile the walls of the room description and default the progression. Each item
 * then has its box rebuilt, a state field defaulted and direction names turned into vectors. A
 * floor's natural footprint is also recast as a box and its widened sides derived. Last, the live
 * walls are retiled from their boxes. Each step skips data already in the new form, and a failure
 * on an item is raised again naming that item.
 */
#include "world/game/save_upgrade.h"

#include <array>
#include <string>
#include <string_view>

#include "world/error.h"
#include "world/game/wall_tiles.h"
#include "world/geometry/boxes.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/directions.h"
#include "world/geometry/json.h"
#include "world/geometry/units.h"

namespace twinnel::world {

namespace {

using Json = nlohmann::json;

// The types whose `config.direction`, or `config.startDirection`, older saves wrote by name.
constexpr std::array<std::string_view, 6> kConfigDirectionTypes{"wall",   "doorFrame",     "doorLegs",
                                                                "lamp",   "firedDoughnut", "conveyor"};
constexpr std::array<std::string_view, 3> kStartDirectionTypes{"monster", "movingPlatform", "sceneryPlayer"};

template <std::size_t N>
bool isOneOf(std::string_view type, const std::array<std::string_view, N>& types) {
  for (const std::string_view candidate : types) {
    if (candidate == type) return true;
  }
  return false;
}

std::string typeOf(const Json& item) { return item.value("type", std::string()); }

// Null when the field is missing or is not an object, so callers skip the step rather than fail.
Json* objectField(Json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_object() ? &*found : nullptr;
}

void setIfAbsent(Json& object, const char* name, const Json& value) {
  if (!object.contains(name)) object[name] = value;
}

// A direction name becomes its unit vector; vectors and anything else stay.
void directionNameToVector(Json& value) {
  if (!value.is_string()) return;
  const auto& name = value.get_ref<const std::string&>();
  // The index into kDirectionNames is the direction number used to pick the vector.
  for (std::size_t number = 0; number < kDirectionNames.size(); ++number) {
    if (kDirectionNames[number] == name) {
      value = unitVectorsByDirectionNumber()[number];
      return;
    }
  }
  // A string that names no direction fails the upgrade.
  throw Error("unknown direction " + name);
}

void directionFieldToVector(Json* object, const char* name) {
  if (!object) return;
  const auto found = object->find(name);
  if (found != object->end()) directionNameToVector(*found);
}

// The wall-tile step of the campaign clean-up, on the description the room was built from.
void retileDescriptionWalls(Json& room) {
  Json* description = objectField(room, "roomJson");
  if (!description) return;
  Json* items = objectField(*description, "items");
  if (!items) return;
  // Only walls are copied out, regenerated together, then written back over the originals; other
  // items are untouched.
  Json walls = Json::object();
  for (const auto& [id, item] : items->items()) {
    if (typeOf(item) == "wall") walls[id] = item;
  }
  regenerateWallTiles(walls, description->value("planet", std::string()));
  for (auto& [id, wall] : walls.items()) (*items)[id] = std::move(wall);
}

void defaultProgression(Json& room) { setIfAbsent(room, "progression", 0); }

// Older saves kept the corner in the state and the size on the item.
void boxFromPositionAndAabb(Json& item, Json& state) {
  if (state.contains("box") || !state.contains("position") || !item.contains("aabb")) return;
  // The corner and size combine into one box; both old fields are dropped, so the step does
  // nothing on a second run.
  state["box"] = boxFrom(state.at("position").get<Xyz>(), item.at("aabb").get<Xyz>());
  state.erase("position");
  item.erase("aabb");
}

// Older saves wrote a floor's natural footprint as its corner and size, as they did boxes.
void naturalFootprintAsBox(Json& item) {
  Json* config = objectField(item, "config");
  Json* natural = config && typeOf(item) == "floor" ? objectField(*config, "naturalFootprint") : nullptr;
  if (!natural || !natural->contains("position") || !natural->contains("aabb")) return;
  *natural = boxFrom(natural->at("position").get<Xyz>(), natural->at("aabb").get<Xyz>());
}

void defaultMovedOrResized(Json& state) { setIfAbsent(state, "movedOrResizedOnProgression", 0); }

void directionNamesToVectors(Json& item, Json& state) {
  const std::string type = typeOf(item);
  // Shadow hint directions are converted for any item type.
  if (const auto hints = item.find("hintShadowDirections"); hints != item.end() && hints->is_array()) {
    for (Json& hint : *hints) directionNameToVector(hint);
  }
  Json* config = objectField(item, "config");
  if (isOneOf(type, kConfigDirectionTypes)) directionFieldToVector(config, "direction");
  // Conveyors also keep a direction in their state.
  if (type == "conveyor") directionFieldToVector(&state, "direction");
  if (isOneOf(type, kStartDirectionTypes)) directionFieldToVector(config, "startDirection");
}

// Live walls keep no position of their own: the tiles follow the box along the wall.
void retileLiveWalls(Json& room, Json& items) {
  Json walls = Json::object();
  for (const auto& [id, item] : items.items()) {
    if (typeOf(item) != "wall") continue;
    const Box box = item.at("state").at("box").get<Box>();
    // Each wall gets a block position from its box corner, in the shape regenerateWallTiles reads
    // in room descriptions.
    walls[id] = {{"type", "wall"}, {"position", pixelsToBlocks({box.x, box.y, box.z})}, {"config", item.at("config")}};
  }
  regenerateWallTiles(walls, room.value("planet", std::string()));
  // Only the regenerated config is copied back; each wall's state and box stay as they were.
  for (auto& [id, wall] : walls.items()) items[id]["config"] = std::move(wall.at("config"));
}

// The sides a floor was widened on, read back from how its box exceeds its natural footprint.
void doorExpandedSidesFromBox(Json& item) {
  Json* config = objectField(item, "config");
  // Skipped for non-floors, and when the sides are already present, so the step runs only once.
  if (typeOf(item) != "floor" || !config || config->contains("doorExpandedSides")) return;
  const Box box = item.at("state").at("box").get<Box>();
  const Box natural = config->at("naturalFootprint").get<Box>();
  Json sides = Json::array();
  // On each axis, a box that starts before the footprint adds the near side, and a box that grows
  // by more than that shift adds the far side. For a footprint at x 16 with width 32 and a box at
  // x 0 with width 48, the shift of 16 adds right; the growth of 16 is not above 16, so left is
  // not added.
  const auto widened = [&sides](double startShift, double growth, DirectionXy4 nearSide, DirectionXy4 farSide) {
    if (startShift > 0) sides.push_back(unitVectorOf(nearSide));
    if (growth > startShift) sides.push_back(unitVectorOf(farSide));
  };
  widened(natural.x - box.x, box.xd - natural.xd, DirectionXy4::right, DirectionXy4::left);
  widened(natural.y - box.y, box.yd - natural.yd, DirectionXy4::towards, DirectionXy4::away);
  (*config)["doorExpandedSides"] = std::move(sides);
}

void upgradeItem(Json& item) {
  Json* state = objectField(item, "state");
  // Every item must have a state object, since the steps below edit it.
  if (!state) throw Error("item has no state");
  // Runs first, since doorExpandedSidesFromBox reads state.box.
  boxFromPositionAndAabb(item, *state);
  defaultMovedOrResized(*state);
  directionNamesToVectors(item, *state);
  // Also before doorExpandedSidesFromBox, which reads the footprint as a box.
  naturalFootprintAsBox(item);
  doorExpandedSidesFromBox(item);
}

}  // namespace

void upgradeSavedRoom(Json& room) {
  if (!room.is_object()) throw Error("the saved room is not an object");
  retileDescriptionWalls(room);
  defaultProgression(room);
  Json* items = objectField(room, "items");
  if (!items) throw Error("the saved room has no items");
  for (auto& [id, item] : items->items()) {
    try {
      upgradeItem(item);
    } catch (const std::exception& cause) {
      throw Error("cannot bring item " + id + " to the current form", cause);
    }
  }
  // Runs after every item is upgraded, since it reads each wall's state.box.
  retileLiveWalls(room, *items);
}

}  // namespace twinnel::world
