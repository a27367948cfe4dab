/*
 * Snapshots a character item into an EntryState and converts that snapshot to and from JSON.
 * entryStateOf copies the character payload's fields together with the item's box and velocities.
 * toJson and entryStateFromJson write and read the same nine keys, with helpers for the velocity
 * map and the optional teleport. When reading, an nlohmann exception from a missing or ill-typed
 * key becomes a failure that names the entry's path.
 */
#include "world/game/entry_state.h"

#include <string>

#include "world/catalogue/json_codec.h"
#include "world/error.h"
#include "world/geometry/json.h"

namespace twinnel::world {

namespace {

using Json = nlohmann::json;

// Only the velocities that Vels holds are written, each keyed by its Velocity name; an absent
// velocity has no key at all.
Json entryVelsToJson(const Vels& vels) {
  Json object = Json::object();
  for (const auto& [name, which] : allNamedValues<Velocity>()) {
    if (vels.has(which)) object[std::string(name)] = vels.get(which);
  }
  return object;
}

Vels entryVelsFromJson(const Json& json, const JsonPath& path) {
  requireObject(json, path);
  Vels vels;
  for (const auto& [name, value] : json.items()) {
    // Each key must be a Velocity name, read through the codec with the map's path; each value is
    // read as an Xyz.
    vels.set(Codec<Velocity>::read(name, path), value.get<Xyz>());
  }
  return vels;
}

Json teleportingToJson(const std::optional<Teleporting>& teleporting) {
  // Writing null for "not teleporting" keeps the key present, and teleportingFromJson reads null
  // back as none.
  if (!teleporting) return nullptr;
  return {{"phase", Codec<TeleportPhase>::write(teleporting->phase)},
          {"otherRoom", teleporting->otherRoom},
          {"startRoomTime", teleporting->startRoomTime}};
}

std::optional<Teleporting> teleportingFromJson(const Json& json, const JsonPath& path) {
  if (json.is_null()) return std::nullopt;
  requireObject(json, path);
  // json.at throws on a missing key; when reached from entryStateFromJson, that exception is
  // wrapped there.
  return Teleporting{Codec<TeleportPhase>::read(json.at("phase"), path.field("phase")),
                     Codec<std::string>::read(json.at("otherRoom"), path.field("otherRoom")),
                     Codec<double>::read(json.at("startRoomTime"), path.field("startRoomTime"))};
}

}  // namespace

EntryState entryStateOf(const LiveItem& character) {
  const auto* payload = std::get_if<CharacterPayload>(&character.payload);
  // Only an item whose payload holds a CharacterPayload can be snapshotted.
  if (!payload) throw Error("item " + character.id + " is not a character");
  // Aggregate initialisation: the values must stay in the member order of EntryState.
  return {character.box(),   payload->facing, payload->autoWalk,   payload->action,
          payload->teleporting, character.state.vels, payload->jumped, payload->jumpStartZ,
          payload->visualFacingVector};
}

Json toJson(const EntryState& entry) {
  return {{"box", entry.box},
          {"facing", entry.facing},
          {"autoWalk", entry.autoWalk},
          {"action", Codec<CharacterAction>::write(entry.action)},
          {"teleporting", teleportingToJson(entry.teleporting)},
          {"vels", entryVelsToJson(entry.vels)},
          {"jumped", entry.jumped},
          {"jumpStartZ", entry.jumpStartZ},
          {"visualFacingVector", entry.visualFacingVector}};
}

EntryState entryStateFromJson(const Json& json, const JsonPath& path) {
  requireObject(json, path);
  // Goes through at(), so a missing key throws an nlohmann exception instead of reading as null.
  const auto field = [&json](const char* name) -> const Json& { return json.at(name); };
  EntryState entry;
  try {
    entry.box = field("box").get<Box>();
    entry.facing = field("facing").get<Xyz>();
    entry.autoWalk = Codec<bool>::read(field("autoWalk"), path.field("autoWalk"));
    entry.action = Codec<CharacterAction>::read(field("action"), path.field("action"));
    const Json* teleporting = findField(json, "teleporting");
    // A teleporting key that is missing or null both give no teleport.
    entry.teleporting = teleporting ? teleportingFromJson(*teleporting, path.field("teleporting")) : std::nullopt;
    entry.vels = entryVelsFromJson(field("vels"), path.field("vels"));
    entry.jumped = Codec<bool>::read(field("jumped"), path.field("jumped"));
    entry.jumpStartZ = Codec<double>::read(field("jumpStartZ"), path.field("jumpStartZ"));
    entry.visualFacingVector = field("visualFacingVector").get<Xyz>();
  } catch (const nlohmann::json::exception& cause) {
    failAt(path, "is not a complete entry state", cause);
  }
  return entry;
}

}  // namespace twinnel::world
