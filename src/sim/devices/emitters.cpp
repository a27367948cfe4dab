/*
 * Runs one emitter per tick and keeps all of its progress in the emitter's EmitterPayload.
 * emitterMechanic first checks the lifetime maximum, then asks timetableOrigin where the schedule
 * starts; for whenPlayerInside emitters that call also resets the schedule when the current
 * character steps in. It then waits out the delay and the period and stamps the emission time. If
 * the at-once limit allows, emit asks buildEmitted for a positioned, hashed copy of the emits
 * template. emit removes the copy again if it is stuck in something solid, and only a kept copy
 * counts towards quantityEmitted.
 */
#include "sim/devices/emitters.h"

#include <cmath>
#include <optional>
#include <string>

#include "sim/devices/emitted_items.h"
#include "world/build/add_json_item.h"
#include "world/build/floating_text.h"
#include "world/catalogue/config_json.h"
#include "world/error.h"
#include "world/geometry/boxes.h"
#include "world/room/box_overlap.h"
#include "world/geometry/units.h"
#include "world/geometry/vectors.h"
#include "world/room/hashes.h"
#include "world/room/room_operations.h"
#include "world/room/type_rules.h"

namespace twinnel::sim {

namespace {

// Returns the game's collected pick-ups for this room, or a static empty set when the room has no
// entry; the set is static so the returned reference stays valid after the call.
const world::IdSet& collectedPickupsIn(const world::GameState& game, const world::LiveRoom& room) {
  static const world::IdSet kNone;
  const auto found = game.pickupsCollected.find(room.id);
  return found == game.pickupsCollected.end() ? kNone : found->second;
}

// For example, emitter "e1" with 3 items emitted at room time 1234.7 gives "e1-3-1234"; the time
// is floored before it is converted.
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
  // Only x and y are shifted by half the new box; for example, a box 16 wide and 16 deep moves
  // back by 8 in each so its centre sits on the point.
  return {at.x - emitted.xd / 2, at.y - emitted.yd / 2, at.z};
}

world::ItemHandle buildEmitted(MechanicsContext& context, world::ItemHandle emitter) {
  world::LiveRoom& room = context.room;
  const world::LiveItem& source = room.item(emitter);
  const auto& state = std::get<world::EmitterPayload>(source.payload);
  const double now = room.roomTime;
  // The template's config is copied as JSON so that floating text can be given its appearance time
  // without touching the template.
  nlohmann::json config = world::toJson(state.emits->config);
  const bool isText = state.emits->type == world::ItemType::floatingText;
  if (isText) config["appearanceRoomTime"] = now;
  // The item is created with no position (nullopt) and is placed just below, once its box size is
  // known.
  const world::ItemHandle made =
      world::addJsonItemToRoom(room, collectedPickupsIn(context.game, room), state.emits->type, config, std::nullopt,
                               emittedIdPart(source, state.quantityEmitted, now));
  // Adding may have moved the room's items: look the emitter up afresh.
  world::setItemPosition(room, made, emittedPosition(room.item(emitter), room.item(made).box()));
  world::LiveItem& item = room.item(made);
  // This tag is what countEmittedBy matches, so the at-once limit sees this item.
  item.createdByEmitter = room.item(emitter).id;
  // The hash depends on the item's position and the emission time.
  item.hash = world::hashOfPosition(world::boxPosition(item.box()), {now});
  if (isText) item.state.expires = now + world::kFloatingTextLifetimeMs;
  return made;
}

// An item that is not solid (checked with no particular item) is never stuck. Otherwise it is
// stuck when any other item is solid for it and overlaps its box; scratch is the reusable
// neighbourhood buffer for that search.
bool isStuck(const world::LiveRoom& room, world::ItemHandle handle, world::Neighbourhood& scratch) {
  const world::LiveItem& item = room.item(handle);
  if (!world::isSolidFor(item, nullptr)) return false;
  return world::anyOverlapping(
      room, item.box(), handle, [&](const world::LiveItem& other) { return world::isSolidFor(other, &item); }, scratch);
}

bool roomForAnother(const world::LiveRoom& room, const world::LiveItem& emitter) {
  const auto& state = std::get<world::EmitterPayload>(emitter.payload);
  // With no maximumAtOnce there is no limit on how many may exist at once.
  if (!state.maximumAtOnce) return true;
  // For example, with maximumAtOnce 3 and 3 emitted items still in the room, no new item is made.
  return static_cast<double>(countEmittedBy(room, emitter.id)) < *state.maximumAtOnce;
}

void emit(MechanicsContext& context, world::ItemHandle emitter, world::Neighbourhood& scratch) {
  world::ItemHandle made = world::kNoItem;
  try {
    made = buildEmitted(context, emitter);
  } catch (const std::exception& cause) {
    // Any build failure is rethrown as this Error, with the original exception kept as its cause.
    throw Error("emitter failed to create a new item", cause);
  }
  // A stuck copy is removed and quantityEmitted is left unchanged, so failed placements never use
  // up the lifetime maximum.
  if (isStuck(context.room, made, scratch)) {
    world::removeItemFromRoom(context.room, made);
    return;
  }
  // The emitter is looked up again because the room's items may have moved when the new item was
  // added or removed.
  std::get<world::EmitterPayload>(context.room.item(emitter).payload).quantityEmitted += 1;
}

bool currentCharacterInside(const MechanicsContext& context, const world::Box& emitterBox) {
  // The current character is looked up by its id; if it is not in this room, it counts as outside.
  const world::ItemHandle character =
      context.room.find(world::characterItemId(context.game.currentCharacterName));
  return character != world::kNoItem && world::boxesOverlap(context.room.item(character).box(), emitterBox);
}

// Emitters that work only while the current character is inside them start afresh each time it
// steps in. Answers the time their timetable counts from, or none while the character is out.
std::optional<double> timetableOrigin(MechanicsContext& context, world::ItemHandle emitter) {
  const world::LiveItem& item = context.room.item(emitter);
  // Emitters without whenPlayerInside count their timetable from room time 0. The optional flag is
  // dereferenced, so it must be set in the config.
  if (!*std::get<world::EmitterConfig>(item.config).whenPlayerInside) return 0.0;
  auto& state = std::get<world::EmitterPayload>(context.room.item(emitter).payload);
  if (!currentCharacterInside(context, item.box())) {
    // Clearing the entry time means the next entry starts a fresh timetable.
    state.playerInsideAtRoomTime.reset();
    return std::nullopt;
  }
  if (!state.playerInsideAtRoomTime) {
    const double now = context.room.roomTime;
    state.playerInsideAtRoomTime = now;
    // This makes the first emission due exactly at the delay after entry. For example, with delay
    // 500, period 1000 and entry at 2000, last becomes 1500 and the first emission comes once time
    // passes 2500. quantityEmitted is reset too, so the maximum applies to each visit.
    state.lastEmittedAtRoomTime = now + state.delay - state.period;
    state.quantityEmitted = 0;
  }
  return state.playerInsideAtRoomTime;
}

}  // namespace

MechanicsResult emitterMechanic(MechanicsContext& context, world::ItemHandle emitter, world::Neighbourhood& scratch) {
  auto& state = std::get<world::EmitterPayload>(context.room.item(emitter).payload);
  // Once the lifetime maximum is reached the emitter stays idle for good; for whenPlayerInside
  // emitters that lasts until re-entry resets the count.
  if (state.maximum && state.quantityEmitted >= *state.maximum) return kSteady;
  const std::optional<double> origin = timetableOrigin(context, emitter);
  const double now = context.room.roomTime;
  // An emitter does nothing while the character is outside or during the delay after its
  // timetable's origin.
  if (!origin || now < *origin + state.delay) return kSteady;
  // The first emission starts from (delay - period), so it never comes before the delay.
  if (state.lastEmittedAtRoomTime + state.period >= now) return kSteady;
  // The time is stamped before the room check, so a skipped or stuck emission still waits a full
  // period before the next try.
  state.lastEmittedAtRoomTime = now;
  if (roomForAnother(context.room, context.room.item(emitter))) emit(context, emitter, scratch);
  return kSteady;
}

}  // namespace twinnel::sim
