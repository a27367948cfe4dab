#include "sim/devices/emitters.h"

#include <cmath>
#include <string>

#include "sim/devices/emitted_items.h"
#include "world/build/add_json_item.h"
#include "world/catalogue/config_json.h"
#include "world/error.h"
#include "world/geometry/boxes.h"
#include "world/geometry/units.h"
#include "world/geometry/vectors.h"
#include "world/room/hashes.h"
#include "world/room/room_operations.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

constexpr double kFloatingTextLifeMs = 3000;

const world::IdSet& collectedPickupsIn(const world::GameState& game, const world::LiveRoom& room) {
  static const world::IdSet kNone;
  const auto found = game.pickupsCollected.find(room.id);
  return found == game.pickupsCollected.end() ? kNone : found->second;
}

std::string emittedIdPart(const world::LiveItem& emitter, double quantityEmitted, double now) {
  return emitter.id + "-" + std::to_string(static_cast<long long>(quantityEmitted)) + "-" +
         std::to_string(static_cast<long long>(std::floor(now)));
}

// The new item's centre goes over the emitter's corner plus the offset; its base stays at that
// height, so an item emitted at floor level stands on the floor.
world::Xyz emittedPosition(const world::LiveItem& emitter, const world::Box& emitted) {
  const auto& config = std::get<world::EmitterConfig>(emitter.config);
  const world::Xyz offset = world::blocksToPixels(config.offset.value_or(world::PartialXyz{}));
  const world::Xyz at = world::addXyz(world::boxPosition(emitter.box()), offset);
  return {at.x - emitted.xd / 2, at.y - emitted.yd / 2, at.z};
}

world::ItemHandle buildEmitted(MechanicsContext& context, world::ItemHandle emitter) {
  world::LiveRoom& room = context.room;
  const world::LiveItem& source = room.item(emitter);
  const auto& state = std::get<world::EmitterPayload>(source.payload);
  const double now = room.roomTime;
  nlohmann::json config = world::toJson(state.emits->config);
  const bool isText = state.emits->type == world::ItemType::floatingText;
  if (isText) config["appearanceRoomTime"] = now;
  const world::ItemHandle made =
      world::addJsonItemToRoom(room, collectedPickupsIn(context.game, room), state.emits->type, config, std::nullopt,
                               emittedIdPart(source, state.quantityEmitted, now));
  // Adding may have moved the room's items: look the emitter up afresh.
  world::setItemPosition(room, made, emittedPosition(room.item(emitter), room.item(made).box()));
  world::LiveItem& item = room.item(made);
  item.hash = world::hashOfPosition(world::boxPosition(item.box()), {now});
  if (isText) item.state.expires = now + kFloatingTextLifeMs;
  return made;
}

bool isStuck(const world::LiveRoom& room, world::ItemHandle handle, world::Neighbourhood& scratch) {
  const world::LiveItem& item = room.item(handle);
  if (!world::isSolidFor(item, nullptr)) return false;
  return world::anyOverlapping(
      room, item.box(), handle, [&](const world::LiveItem& other) { return world::isSolidFor(other, &item); }, scratch);
}

bool roomForAnother(const world::LiveRoom& room, const world::LiveItem& emitter) {
  const auto& state = std::get<world::EmitterPayload>(emitter.payload);
  if (!state.maximumAtOnce) return true;
  return static_cast<double>(countEmittedBy(room, state.emits->type, emitter.id)) < *state.maximumAtOnce;
}

void emit(MechanicsContext& context, world::ItemHandle emitter, world::Neighbourhood& scratch) {
  world::ItemHandle made = world::kNoItem;
  try {
    made = buildEmitted(context, emitter);
  } catch (const std::exception& cause) {
    throw Error("emitter failed to create a new item", cause);
  }
  if (isStuck(context.room, made, scratch)) {
    world::removeItemFromRoom(context.room, made);
    return;
  }
  std::get<world::EmitterPayload>(context.room.item(emitter).payload).quantityEmitted += 1;
}

}  // namespace

MechanicsResult emitterMechanic(MechanicsContext& context, world::ItemHandle emitter, world::Neighbourhood& scratch) {
  const world::LiveItem& item = context.room.item(emitter);
  if (*std::get<world::EmitterConfig>(item.config).whenPlayerInside) return kSteady;
  auto& state = std::get<world::EmitterPayload>(context.room.item(emitter).payload);
  const double now = context.room.roomTime;
  if (state.maximum && state.quantityEmitted >= *state.maximum) return kSteady;
  // The first emission starts from (delay - period), so it never comes before the delay.
  if (state.lastEmittedAtRoomTime + state.period >= now) return kSteady;
  state.lastEmittedAtRoomTime = now;
  if (roomForAnother(context.room, item)) emit(context, emitter, scratch);
  return kSteady;
}

}  // namespace twinnel::sim
