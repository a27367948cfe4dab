/*
 * Saves a LiveRoom, with every item in it, as JSON and rebuilds one from that JSON. In a save,
 * references between items are item ids: writing turns handles and weak references into the ids of
 * items still in the room and drops or nulls the rest. Loading runs in phases because an id can
 * name an item read later. First each item is read and stored, its ids parked in PendingRefs. Then
 * the ids are resolved, standing relations are kept only where both sides agree, and the spatial
 * index is rebuilt from the stored items. The payload's own fields are delegated to payload_json,
 * and configurations to live_config_json.
 */
#include "world/room/room_json.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "world/room/live_config_json.h"
#include "world/room/live_json_values.h"
#include "world/room/payload_json.h"
#include "world/room/room_operations.h"

namespace twinnel::world {

using Json = nlohmann::json;

template <>
struct LiveFields<Disappearing> {
  // The nested `disappearing` record of the common state, written and read under these two keys.
  static constexpr std::tuple fields{FieldOf{"on", &Disappearing::on}, FieldOf{"byType", &Disappearing::byType}};
};

namespace {

// The ids an item's references name, kept until every item of the room exists.
struct PendingRefs {
  // Kept as ids and restored only for riders whose own `standingOn` names this item
  // (restoreStanding).
  std::vector<std::string> stoodOnBy;
  std::vector<std::string> actedOnBy;
  std::vector<std::string> collidedWith;
  std::vector<std::string> latentFrom;  // one per latent movement, empty for none
  // An empty string stands for no item.
  std::string standingOn;
  std::string previousStandingOn;
};

// No item becomes JSON null, which readId reads back as an empty string.
Json idOrNull(const LiveItem* item) { return item == nullptr ? Json() : Json(item->id); }

// References whose item has left the room are skipped, so the array can be shorter than the list.
Json idsOf(const LiveRoom& room, const std::vector<ItemRef>& refs) {
  Json ids = Json::array();
  for (const ItemRef& ref : refs) {
    if (const LiveItem* item = room.resolve(ref)) ids.push_back(item->id);
  }
  return ids;
}

// Handles are plain indices without generations, so each one is checked with contains before its
// item is looked at.
Json idsOf(const LiveRoom& room, const std::vector<ItemHandle>& handles) {
  Json ids = Json::array();
  for (const ItemHandle handle : handles) {
    if (room.contains(handle)) ids.push_back(room.item(handle).id);
  }
  return ids;
}

const LiveItem* itemAt(const LiveRoom& room, ItemHandle handle) {
  return room.contains(handle) ? &room.item(handle) : nullptr;
}

// Anything but an array gives an empty list, and entries that are not strings are dropped.
std::vector<std::string> readIds(const Json* ids) {
  std::vector<std::string> read;
  if (ids == nullptr || !ids->is_array()) return read;
  for (const Json& id : *ids) {
    if (id.is_string()) read.push_back(id.get<std::string>());
  }
  return read;
}

std::string readId(const Json* id) { return id != nullptr && id->is_string() ? id->get<std::string>() : std::string(); }

Json velsToJson(const Vels& vels) {
  Json object = Json::object();
  // Only the velocities the item has are written, each keyed by its enum name. On reading, a
  // missing key leaves that velocity unset.
  for (const auto& [name, which] : EnumNames<Velocity>::values) {
    if (vels.has(which)) object[std::string(name)] = LiveValue<Xyz>::write(vels.get(which));
  }
  return object;
}

Vels velsFromJson(const Json* object, ItemType type) {
  Vels vels;
  if (object == nullptr || !object->is_object()) return vels;
  for (const auto& [name, which] : EnumNames<Velocity>::values) {
    if (const Json* found = findField(*object, name)) vels.set(which, LiveValue<Xyz>::read(*found, type));
  }
  return vels;
}

Json commonStateToJson(const CommonState& state, const LiveRoom& room) {
  // `stoodOnBy` and `actedOnAt.by` are written as ids of items present at saving time.
  Json json = {{"box", LiveValue<Box>::write(state.box)},
               {"movedOrResizedOnProgression", LiveValue<double>::write(state.movedOrResizedOnProgression)},
               {"stoodOnBy", idsOf(room, state.stoodOnBy)},
               {"switchedAtRoomTime", LiveValue<double>::write(state.switchedAtRoomTime)},
               {"stoodOnUntilRoomTime", LiveValue<double>::write(state.stoodOnUntilRoomTime)},
               {"actedOnAt",
                {{"roomTime", LiveValue<double>::write(state.actedOnAt.roomTime)},
                 {"by", idsOf(room, state.actedOnAt.by)},
                 {"actedInXY", state.actedOnAt.actedInXY},
                 {"actedInZ", state.actedOnAt.actedInZ}}},
               {"vels", velsToJson(state.vels)}};
  writeLiveMember(json, "expires", state.expires);
  writeLiveMember(json, "disappearing", state.disappearing);
  writeLiveMember(json, "switchedSetting", state.switchedSetting);
  // Written only when set. On reading, a missing key leaves the field at its default.
  if (state.stoodOnByFixedEmpty) json["stoodOnByFixedEmpty"] = true;
  return json;
}

// Handle and reference fields cannot be set yet because the items they name may not be stored, so
// their ids go to `refs` for resolveRefs and restoreStanding.
void readCommonState(const Json& json, ItemType type, CommonState& state, PendingRefs& refs) {
  readLiveMember(findField(json, "box"), state.box, type);
  readLiveMember(findField(json, "movedOrResizedOnProgression"), state.movedOrResizedOnProgression, type);
  readLiveMember(findField(json, "expires"), state.expires, type);
  readLiveMember(findField(json, "disappearing"), state.disappearing, type);
  readLiveMember(findField(json, "stoodOnByFixedEmpty"), state.stoodOnByFixedEmpty, type);
  readLiveMember(findField(json, "switchedAtRoomTime"), state.switchedAtRoomTime, type);
  readLiveMember(findField(json, "switchedSetting"), state.switchedSetting, type);
  readLiveMember(findField(json, "stoodOnUntilRoomTime"), state.stoodOnUntilRoomTime, type);
  refs.stoodOnBy = readIds(findField(json, "stoodOnBy"));
  // `actedOnAt` is read only when it is an object. Otherwise it keeps its defaults.
  if (const Json* acted = findField(json, "actedOnAt"); acted != nullptr && acted->is_object()) {
    readLiveMember(findField(*acted, "roomTime"), state.actedOnAt.roomTime, type);
    readLiveMember(findField(*acted, "actedInXY"), state.actedOnAt.actedInXY, type);
    readLiveMember(findField(*acted, "actedInZ"), state.actedOnAt.actedInZ, type);
    refs.actedOnBy = readIds(findField(*acted, "by"));
  }
  state.vels = velsFromJson(findField(json, "vels"), type);
}

// `standingOn` is a plain handle and is checked with contains. `previousStandingOn` and each
// `fromStandingOn` are weak references and go through resolve.
void writeFreeState(const FreeState& free, const LiveRoom& room, Json& state) {
  Json latent = Json::array();
  for (const LatentMovement& movement : free.latentMovement) {
    latent.push_back({{"startAtRoomTime", LiveValue<double>::write(movement.startAtRoomTime)},
                      {"endAtRoomTime", LiveValue<double>::write(movement.endAtRoomTime)},
                      {"velocity", LiveValue<Xyz>::write(movement.velocity)},
                      {"fromStandingOn", idOrNull(room.resolve(movement.fromStandingOn))}});
  }
  state["latentMovement"] = std::move(latent);
  state["collidedWith"] = {{"roomTime", LiveValue<double>::write(free.collidedWith.roomTime)},
                           {"by", idsOf(room, free.collidedWith.by)}};
  state["controlledWithJoystickAtRoomTime"] = LiveValue<double>::write(free.controlledWithJoystickAtRoomTime);
  // Always written, null when the item stands on nothing. readItem takes the presence of this key
  // as the sign that the item has free state.
  state["standingOnItemId"] = idOrNull(itemAt(room, free.standingOn));
  state["standingOnUntilRoomTime"] = LiveValue<double>::write(free.standingOnUntilRoomTime);
  state["previousStandingOnItemId"] = idOrNull(room.resolve(free.previousStandingOn));
}

// One `latentFrom` entry is pushed per movement, even an empty one, so index i still matches
// movement i in resolveRefs.
FreeState readFreeState(const Json& state, ItemType type, PendingRefs& refs) {
  FreeState free;
  if (const Json* latent = findField(state, "latentMovement"); latent != nullptr && latent->is_array()) {
    for (const Json& movement : *latent) {
      LatentMovement& read = free.latentMovement.emplace_back();
      readLiveMember(findField(movement, "startAtRoomTime"), read.startAtRoomTime, type);
      readLiveMember(findField(movement, "endAtRoomTime"), read.endAtRoomTime, type);
      readLiveMember(findField(movement, "velocity"), read.velocity, type);
      refs.latentFrom.push_back(readId(findField(movement, "fromStandingOn")));
    }
  }
  if (const Json* collided = findField(state, "collidedWith"); collided != nullptr && collided->is_object()) {
    readLiveMember(findField(*collided, "roomTime"), free.collidedWith.roomTime, type);
    refs.collidedWith = readIds(findField(*collided, "by"));
  }
  readLiveMember(findField(state, "controlledWithJoystickAtRoomTime"), free.controlledWithJoystickAtRoomTime, type);
  readLiveMember(findField(state, "standingOnUntilRoomTime"), free.standingOnUntilRoomTime, type);
  refs.standingOn = readId(findField(state, "standingOnItemId"));
  refs.previousStandingOn = readId(findField(state, "previousStandingOnItemId"));
  return free;
}

Json shadowCastTextureToJson(const ShadowCastTexture& texture) {
  // The key names the kind: `animationId` for an animated texture, `textureId` otherwise.
  Json json = {{texture.animated ? "animationId" : "textureId", texture.id}};
  writeLiveMember(json, "flipX", texture.flipX);
  writeLiveMember(json, "flipsOnOddQuarterCameraTurns", texture.flipsOnOddQuarterCameraTurns);
  return json;
}

ShadowCastTexture shadowCastTextureFromJson(const Json& json, ItemType type) {
  ShadowCastTexture texture;
  const Json* animation = findField(json, "animationId");
  // The presence of `animationId` alone marks the texture as animated, and the id is then taken
  // from that key instead of `textureId`.
  texture.animated = animation != nullptr;
  texture.id = readId(texture.animated ? animation : findField(json, "textureId"));
  readLiveMember(findField(json, "flipX"), texture.flipX, type);
  readLiveMember(findField(json, "flipsOnOddQuarterCameraTurns"), texture.flipsOnOddQuarterCameraTurns, type);
  return texture;
}

LiveItem readItem(const Json& json, PendingRefs& refs) {
  LiveItem item;
  // `id` and `type` use `at`, so an item without either makes the whole load throw.
  item.id = json.at("id").get<std::string>();
  item.type = LiveValue<ItemType>::read(json.at("type"), ItemType::block);
  const ItemType type = item.type;
  readLiveMember(findField(json, "jsonItemId"), item.jsonItemId, type);
  readLiveMember(findField(json, "createdByEmitter"), item.createdByEmitter, type);
  const Json* state = findField(json, "state");
  // A missing or non-object state is read as empty, so every state field keeps its default.
  const Json& stateJson = state != nullptr && state->is_object() ? *state : Json::object();
  const Json* config = findField(json, "config");
  // A copy, because the payload's fields are erased from it before the rest becomes the item's
  // configuration.
  Json configJson = config != nullptr ? *config : Json::object();
  // The payload must be read before the erase, because the erase looks up its key names from the
  // payload's alternative.
  item.payload = readPayload(type, stateJson, configJson);
  erasePayloadConfigFields(item.payload, configJson);
  item.config = liveConfigFromJson(type, std::move(configJson));
  readCommonState(stateJson, type, item.state, refs);
  // Only items saved with a `standingOnItemId` key, even a null one, get free state.
  // writeFreeState always writes that key.
  if (findField(stateJson, "standingOnItemId") != nullptr) item.free = readFreeState(stateJson, type, refs);

  readLiveMember(findField(json, "position"), item.position, type);
  readLiveMember(findField(json, "hash"), item.hash, type);
  readLiveMember(findField(json, "fixedZIndex"), item.fixedZIndex, type);
  if (const Json* texture = findField(json, "shadowCastTexture"); texture != nullptr && texture->is_object()) {
    item.shadowCastTexture = shadowCastTextureFromJson(*texture, type);
  }
  readLiveMember(findField(json, "castsWholeShadows"), item.castsWholeShadows, type);
  readLiveMember(findField(json, "castsShadowWhileStoodOn"), item.castsShadowWhileStoodOn, type);
  readLiveMember(findField(json, "renders"), item.renders, type);
  readLiveMember(findField(json, "shadowOffset"), item.shadowOffset, type);
  readLiveMember(findField(json, "noShadowCastOn"), item.noShadowCastOn, type);
  readLiveMember(findField(json, "hintShadowDirections"), item.hintShadowDirections, type);
  readLiveMember(findField(json, "noSoundPan"), item.noSoundPan, type);
  return item;
}

// Ids not found in the room are dropped, so the list can come out shorter than the saved one.
std::vector<ItemRef> refsTo(const LiveRoom& room, const std::vector<std::string>& ids) {
  std::vector<ItemRef> refs;
  for (const std::string& id : ids) {
    if (const ItemHandle handle = room.find(id); handle != kNoItem) refs.push_back(room.refTo(handle));
  }
  return refs;
}

ItemRef refTo(const LiveRoom& room, const std::string& id) { return room.refTo(room.find(id)); }

// Runs only after every item is stored, so an id resolves whatever position its item had in the
// save.
void resolveRefs(LiveRoom& room, ItemHandle handle, const PendingRefs& pending) {
  LiveItem& item = room.item(handle);
  item.state.actedOnAt.by = refsTo(room, pending.actedOnBy);
  if (!item.free) return;
  FreeState& free = *item.free;
  free.collidedWith.by = refsTo(room, pending.collidedWith);
  // An empty id gives kNoItem, and so does an id no item has.
  free.standingOn = pending.standingOn.empty() ? kNoItem : room.find(pending.standingOn);
  free.previousStandingOn = refTo(room, pending.previousStandingOn);
  // Bounded by both sizes, so latent movements without a saved id keep their default reference.
  for (std::size_t i = 0; i < free.latentMovement.size() && i < pending.latentFrom.size(); ++i) {
    free.latentMovement[i].fromStandingOn = refTo(room, pending.latentFrom[i]);
  }
}

// A rider counts only when both sides name each other, so a save edited by hand (or cut short)
// cannot leave one side of a relation behind.
void restoreStanding(LiveRoom& room, ItemHandle handle, const PendingRefs& pending) {
  LiveItem& support = room.item(handle);
  for (const std::string& id : pending.stoodOnBy) {
    const ItemHandle rider = room.find(id);
    // An id not in the room is skipped. A support marked `stoodOnByFixedEmpty` takes no riders,
    // whatever the save lists.
    if (rider == kNoItem || support.state.stoodOnByFixedEmpty) continue;
    const LiveItem& riding = room.item(rider);
    // Needs resolveRefs to have run for every item first, because it checks the rider's resolved
    // `standingOn` handle.
    if (riding.free && riding.free->standingOn == handle) support.state.stoodOnBy.push_back(rider);
  }
}

// The other half of the agreement. For example, if A stands on B but B's restored list lacks A,
// A's `standingOn` becomes kNoItem. It must run after restoreStanding has filled every support's
// list.
void dropOneSidedStanding(LiveRoom& room, ItemHandle handle) {
  LiveItem& item = room.item(handle);
  if (!item.free || item.free->standingOn == kNoItem) return;
  const auto& riders = room.item(item.free->standingOn).state.stoodOnBy;
  if (std::find(riders.begin(), riders.end(), handle) == riders.end()) item.free->standingOn = kNoItem;
}

}  // namespace

Json toJson(const LiveItem& item, const LiveRoom& room) {
  Json config = liveConfigToJson(item.config);
  // Any non-object configuration is replaced by an empty object so the payload's config fields can
  // be merged in.
  if (!config.is_object()) config = Json::object();
  Json state = commonStateToJson(item.state, room);
  if (item.free) writeFreeState(*item.free, room, state);
  // The payload goes last, adding its keys to the state and config built above. readItem erases
  // the config ones again before reading the configuration.
  writePayload(item.payload, state, config);

  Json json = {{"id", item.id},
               {"type", LiveValue<ItemType>::write(item.type)},
               {"config", std::move(config)},
               {"state", std::move(state)},
               {"hash", LiveValue<double>::write(item.hash)},
               {"castsWholeShadows", item.castsWholeShadows},
               {"castsShadowWhileStoodOn", item.castsShadowWhileStoodOn}};
  writeLiveMember(json, "jsonItemId", item.jsonItemId);
  writeLiveMember(json, "createdByEmitter", item.createdByEmitter);
  writeLiveMember(json, "position", item.position);
  writeLiveMember(json, "fixedZIndex", item.fixedZIndex);
  if (item.shadowCastTexture) json["shadowCastTexture"] = shadowCastTextureToJson(*item.shadowCastTexture);
  writeLiveMember(json, "renders", item.renders);
  writeLiveMember(json, "shadowOffset", item.shadowOffset);
  writeLiveMember(json, "noShadowCastOn", item.noShadowCastOn);
  writeLiveMember(json, "hintShadowDirections", item.hintShadowDirections);
  writeLiveMember(json, "noSoundPan", item.noSoundPan);
  return json;
}

// The ids read are thrown away, so the item comes back with none of its references set. Used for
// items outside any room.
LiveItem liveItemFromJson(const Json& json) {
  PendingRefs ignored;
  return readItem(json, ignored);
}

Json toJson(const LiveRoom& room) {
  Json items = Json::object();
  Json order = Json::array();
  // Items are written keyed by id, and their order of addition is kept separately in `itemOrder`.
  for (const ItemHandle handle : room.itemsInOrder()) {
    const LiveItem& item = room.item(handle);
    items[item.id] = toJson(item, room);
    order.push_back(item.id);
  }
  Json json = {{"id", room.id},
               {"planet", LiveValue<Planet>::write(room.planet)},
               {"color",
                {{"hue", LiveValue<Hue>::write(room.color.hue)}, {"shade", LiveValue<Shade>::write(room.color.shade)}}},
               {"roomJson", room.roomJson ? *room.roomJson : Json()},
               {"roomTime", LiveValue<double>::write(room.roomTime)},
               {"progression", room.progression},
               {"items", std::move(items)},
               {"itemOrder", std::move(order)}};
  // Left out when null, matching the class's rule that `meta` is null when the description has
  // none.
  if (!room.meta.is_null()) json["meta"] = room.meta;
  writeLiveMember(json, "height", room.height);
  return json;
}

std::shared_ptr<LiveRoom> liveRoomFromJson(const Json& json) {
  auto room = std::make_shared<LiveRoom>();
  // `id`, `planet` and `items` use `at` and must be present. The other room fields keep their
  // defaults when missing.
  room->id = json.at("id").get<std::string>();
  room->planet = LiveValue<Planet>::read(json.at("planet"), ItemType::block);
  if (const Json* color = findField(json, "color"); color != nullptr && color->is_object()) {
    readLiveMember(findField(*color, "hue"), room->color.hue, ItemType::block);
    readLiveMember(findField(*color, "shade"), room->color.shade, ItemType::block);
  }
  if (const Json* meta = findField(json, "meta")) room->meta = *meta;
  readLiveMember(findField(json, "height"), room->height, ItemType::block);
  if (const Json* description = findField(json, "roomJson"); description != nullptr && !description->is_null()) {
    room->roomJson = std::make_shared<const Json>(*description);
  }
  readLiveMember(findField(json, "roomTime"), room->roomTime, ItemType::block);
  // Read only when it is a number. Otherwise the room starts at progression 0.
  if (const Json* progression = findField(json, "progression"); progression != nullptr && progression->is_number()) {
    room->progression = progression->get<std::int64_t>();
  }

  const Json& items = json.at("items");
  // A missing or empty `itemOrder` falls back to the order in which `items` is iterated. For a
  // nlohmann::json object that is sorted key order, not the saved order.
  std::vector<std::string> order = readIds(findField(json, "itemOrder"));
  if (order.empty()) {
    for (const auto& [id, item] : items.items()) order.push_back(id);
  }
  std::vector<std::pair<ItemHandle, PendingRefs>> stored;
  stored.reserve(order.size());
  // Ids in the order that `items` lacks are skipped, and items the order leaves out are not
  // loaded. store requires a new id, so the order must not repeat one.
  for (const std::string& id : order) {
    const Json* item = findField(items, id);
    if (item == nullptr) continue;
    PendingRefs pending;
    LiveItem read = readItem(*item, pending);
    stored.emplace_back(room->store(std::move(read)), std::move(pending));
  }
  // The phases run over all items, each in turn: resolve ids, then restore riders from both sides,
  // then drop one-sided standing. Each phase relies on the previous one being finished for every
  // item.
  for (const auto& [handle, pending] : stored) resolveRefs(*room, handle, pending);
  for (const auto& [handle, pending] : stored) restoreStanding(*room, handle, pending);
  for (const auto& [handle, pending] : stored) dropOneSidedStanding(*room, handle);
  // Nothing above touches the index, so it is built here from the final items and relations.
  rebuildSpatialIndex(*room);
  return room;
}

}  // namespace twinnel::world
