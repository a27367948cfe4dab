/*
 * Changes one item's state for a modification. changeByKey checks whether the item's type handles
 * one of the modification's keys itself (activates, reverses, makesStable, disables,
 * switchedDirection, flip). If not, the setting's leftState or rightState is merged into the
 * payload by a round trip through the save JSON form. Boolean keys name the setting in which their
 * effect holds. Every item reached is stamped with the room time and the setting, whether or not
 * its state changed.
 */
#include "sim/devices/switched_state.h"

#include <nlohmann/json.hpp>

#include "sim/movers/toaster.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/vectors.h"
#include "world/room/payload_json.h"

namespace twinnel::sim {

namespace {

using world::ItemType;
using world::LiveItem;
using world::Modification;
using world::SwitchSetting;

// Flags name the setting in which their effect holds: `true` means left, `false` right.
bool holdsIn(bool flag, SwitchSetting setting) {
  // For example, activates = false holds in the right setting, so a right toggle switches the item
  // on and a left toggle switches it off.
  return setting == (flag ? SwitchSetting::left : SwitchSetting::right);
}

const std::optional<nlohmann::json>& partialStateFor(const Modification& modification, SwitchSetting setting) {
  return setting == SwitchSetting::left ? modification.leftState : modification.rightState;
}

// Partial states are written as saves write state, so they merge through the same JSON form.
void mergePartialState(LiveItem& item, const nlohmann::json& partial) {
  nlohmann::json state = nlohmann::json::object();
  nlohmann::json config = nlohmann::json::object();
  // Only state is patched; config is filled just so readPayload gets both halves back. merge_patch
  // follows JSON Merge Patch, so a null in the partial state removes that key.
  world::writePayload(item.payload, state, config);
  state.merge_patch(partial);
  item.payload = world::readPayload(item.type, state, config);
}

// Descriptions name a conveyor's direction where its state holds a vector.
nlohmann::json withDirectionVector(nlohmann::json partial) {
  // Only a string direction is converted; a missing key, a non-string value or an unknown name
  // leaves the partial state as it is.
  const auto* name = partial.contains("direction") ? partial["direction"].get_ptr<const std::string*>() : nullptr;
  if (name == nullptr) return partial;
  if (const auto direction = world::directionXy4FromName(*name)) {
    const world::Xyz& vector = world::unitVectorOf(*direction);
    // The name is replaced by its unit vector written as an {x, y, z} object.
    partial["direction"] = {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
  }
  return partial;
}

void changeConveyor(LiveItem& item, const Modification& modification, SwitchSetting setting) {
  auto& conveyor = std::get<world::ConveyorPayload>(item.payload);
  // Reversing is measured from the configured direction, not the current one, so applying the same
  // setting twice gives the same result.
  const world::Xyz& configured = world::unitVectorOf(std::get<world::ConveyorConfig>(item.config).direction);
  // The keys are checked in order and only the first one present takes effect: activates, then
  // reverses, then the partial state.
  if (modification.activates) {
    conveyor.disabled = !holdsIn(*modification.activates, setting);
  } else if (modification.reverses) {
    // For example, a configured (1, 0, 0) becomes (-1, 0, 0) when the reverses flag holds for this
    // setting.
    conveyor.direction = holdsIn(*modification.reverses, setting) ? world::scaleXyz(configured, -1) : configured;
  } else if (const auto& partial = partialStateFor(modification, setting)) {
    mergePartialState(item, withDirectionVector(*partial));
  }
}

template <typename Payload>
void activate(Payload& payload, bool on) {
  payload.activated = on;
  // everActivated is never cleared, so it records that the item was on at least once.
  if (on) payload.everActivated = true;
}

void changeMonster(world::LiveRoom& room, LiveItem& item, const Modification& modification, SwitchSetting setting) {
  auto& monster = std::get<world::MonsterPayload>(item.payload);
  if (modification.activates) {
    activate(monster, holdsIn(*modification.activates, setting));
    // The toaster is disabled only when the monster is switched on.
    if (monster.activated) disableToasterBeneath(room, item);
  } else if (modification.switchedDirection) {
    const world::Xyz& named = world::unitVectorOf(*modification.switchedDirection);
    // In the left setting the monster faces the named direction; in the right setting it faces the
    // opposite way.
    monster.facing = setting == SwitchSetting::left ? named : world::scaleXyz(named, -1);
  } else if (const auto& partial = partialStateFor(modification, setting)) {
    mergePartialState(item, *partial);
  }
}

template <typename Payload>
void setActivatedFlag(LiveItem& item, bool on) {
  std::get<Payload>(item.payload).activated = on;
}

// Whether the type has a dedicated effect for the modification; the rest merge partial states.
bool changeByKey(world::LiveRoom& room, LiveItem& item, const Modification& modification, SwitchSetting setting) {
  // A missing key counts as false.
  const auto flag = [&](const std::optional<bool>& key) { return key && holdsIn(*key, setting); };
  switch (item.type) {
    // A switch changes nothing here; flip only stops the fallback merge, and the chained toggle is
    // done by the caller.
    case ItemType::switchItem: return modification.flip.has_value();
    case ItemType::block:
      // A block whose modification has no makesStable key falls back to merging a partial state.
      if (!modification.makesStable) return false;
      if (flag(modification.makesStable)) {
        item.state.disappearing.reset();
      } else {
        // The block becomes unstable: it vanishes when stood on, by any type, since byType is left
        // unset.
        item.state.disappearing = world::Disappearing{world::DisappearOn::stand, std::nullopt};
      }
      return true;
    // Monsters and conveyors always report a dedicated effect, because their handlers merge
    // partial states themselves; this stops the merge from running twice.
    case ItemType::monster: changeMonster(room, item, modification, setting); return true;
    case ItemType::movingPlatform:
      if (!modification.activates) return false;
      activate(std::get<world::MovingPlatformPayload>(item.payload), flag(modification.activates));
      return true;
    case ItemType::conveyor: changeConveyor(item, modification, setting); return true;
    case ItemType::deadlyBlock:
      if (!modification.disables) return false;
      std::get<world::DeadlyBlockPayload>(item.payload).disabled = flag(modification.disables);
      return true;
    case ItemType::charles:
      if (!modification.activates) return false;
      setActivatedFlag<world::CharlesPayload>(item, flag(modification.activates));
      return true;
    case ItemType::lamp:
      if (!modification.activates) return false;
      setActivatedFlag<world::LampPayload>(item, flag(modification.activates));
      return true;
    case ItemType::timer:
      if (!modification.activates) return false;
      setActivatedFlag<world::TimerPayload>(item, flag(modification.activates));
      return true;
    // Types not listed here only ever merge partial states.
    default: return false;
  }
}

}  // namespace

void applySwitchedState(world::LiveRoom& room, world::ItemHandle handle, const Modification& modification,
                        SwitchSetting setting) {
  LiveItem& item = room.item(handle);
  if (!changeByKey(room, item, modification, setting)) {
    // If there is no partial state for this setting, the item's state is left as it was.
    if (const auto& partial = partialStateFor(modification, setting)) mergePartialState(item, *partial);
  }
  // The stamp is written even when nothing else changed.
  item.state.switchedAtRoomTime = room.roomTime;
  item.state.switchedSetting = setting;
}

}  // namespace twinnel::sim
