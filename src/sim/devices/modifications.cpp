/*
 * Carries out a device's modifications across the room. applyAll runs each modification over all
 * items in room order, and applySwitchedState changes each item the modification acts on. Any
 * switch reached is toggled too, which recurses into its own modifies list with its new setting.
 * One Chain is shared by the whole recursion: its visited list ensures no item is changed twice
 * and ends loops between switches that name one another. The starting device is put in the list
 * first.
 */
#include "sim/devices/modifications.h"

#include <algorithm>

#include "sim/devices/switched_state.h"
#include "world/error.h"

namespace twinnel::sim {

namespace {

using Visited = std::vector<world::ItemHandle>;

// One toggle's walk through the room: what it has changed so far and where in-store switches act.
struct Chain {
  // These are the handles already changed by this toggle; the list starts with the device that
  // began it.
  Visited visited;
  UserSettings* settings = nullptr;
};

void applyAll(world::LiveRoom& room, const std::optional<std::vector<world::Modification>>& modifications,
              world::SwitchSetting setting, Chain& chain);

bool isVisited(const Visited& visited, world::ItemHandle handle) {
  return std::ranges::find(visited, handle) != visited.end();
}

void toggleUserSetting(const world::LiveItem& item, UserSettings* settings) {
  const auto& path = std::get<world::SwitchConfig>(item.config).path;
  if (!path) throw Error("in-store switch " + item.id + " has no path");
  // A missing path throws even when settings is null; with null settings, a valid in-store switch
  // does nothing.
  if (settings != nullptr) settings->toggleUserSetting(*path);
}

void toggleChained(world::LiveRoom& room, world::ItemHandle handle, Chain& chain) {
  const auto& config = std::get<world::SwitchConfig>(room.item(handle).config);
  // In-store switches have no setting of their own, so they never chain any further.
  if (*config.type == world::SwitchType::inStore) {
    toggleUserSetting(room.item(handle), chain.settings);
    return;
  }
  auto& payload = std::get<world::SwitchPayload>(room.item(handle).payload);
  // The chained switch's own modifications use its new setting, not the setting of the switch that
  // reached it.
  payload.setting = toggled(payload.setting);
  applyAll(room, config.modifies, payload.setting, chain);
}

void applyOne(world::LiveRoom& room, const world::Modification& modification, world::SwitchSetting setting,
              Chain& chain) {
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    const world::LiveItem& item = room.item(handle);
    if (!item.jsonItemId || !world::actsOn(modification, item.type, *item.jsonItemId)) continue;
    // Skipping visited items stops switches that reach each other from toggling back and forth
    // without end.
    if (isVisited(chain.visited, handle)) continue;
    applySwitchedState(room, handle, modification, setting);
    // The item is marked before it is toggled, so the chained switch's own walk cannot reach it
    // again.
    chain.visited.push_back(handle);
    if (item.type == world::ItemType::switchItem) toggleChained(room, handle, chain);
  }
}

void applyAll(world::LiveRoom& room, const std::optional<std::vector<world::Modification>>& modifications,
              world::SwitchSetting setting, Chain& chain) {
  if (!modifications) return;
  for (const world::Modification& modification : *modifications) applyOne(room, modification, setting, chain);
}

}  // namespace

world::SwitchSetting toggled(world::SwitchSetting setting) {
  // Every setting other than left becomes left.
  return setting == world::SwitchSetting::left ? world::SwitchSetting::right : world::SwitchSetting::left;
}

void applyModifications(world::LiveRoom& room, const std::optional<std::vector<world::Modification>>& modifications,
                        world::SwitchSetting setting, world::ItemHandle source, UserSettings* settings) {
  Chain chain{{source}, settings};
  applyAll(room, modifications, setting, chain);
}

void toggleSwitch(world::LiveRoom& room, world::ItemHandle switchItem, UserSettings* settings) {
  Chain chain{{switchItem}, settings};
  toggleChained(room, switchItem, chain);
}

}  // namespace twinnel::sim
