#include "sim/devices/modifications.h"

#include <algorithm>

#include "sim/devices/switched_state.h"

namespace twinnel::sim {

namespace {

using Visited = std::vector<world::ItemHandle>;

void applyAll(world::LiveRoom& room, const std::optional<std::vector<world::Modification>>& modifications,
              world::SwitchSetting setting, Visited& visited);

bool isVisited(const Visited& visited, world::ItemHandle handle) {
  return std::ranges::find(visited, handle) != visited.end();
}

// In-store switches act on the application's settings, which the room cannot reach: a chain
// stops at them.
void toggleChained(world::LiveRoom& room, world::ItemHandle handle, Visited& visited) {
  const auto& config = std::get<world::SwitchConfig>(room.item(handle).config);
  if (*config.type != world::SwitchType::inRoom) return;
  auto& payload = std::get<world::SwitchPayload>(room.item(handle).payload);
  payload.setting = toggled(payload.setting);
  applyAll(room, config.modifies, payload.setting, visited);
}

void applyOne(world::LiveRoom& room, const world::Modification& modification, world::SwitchSetting setting,
              Visited& visited) {
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    const world::LiveItem& item = room.item(handle);
    if (!item.jsonItemId || !world::actsOn(modification, item.type, *item.jsonItemId)) continue;
    if (isVisited(visited, handle)) continue;
    applySwitchedState(room, handle, modification, setting);
    visited.push_back(handle);
    if (item.type == world::ItemType::switchItem) toggleChained(room, handle, visited);
  }
}

void applyAll(world::LiveRoom& room, const std::optional<std::vector<world::Modification>>& modifications,
              world::SwitchSetting setting, Visited& visited) {
  if (!modifications) return;
  for (const world::Modification& modification : *modifications) applyOne(room, modification, setting, visited);
}

}  // namespace

world::SwitchSetting toggled(world::SwitchSetting setting) {
  return setting == world::SwitchSetting::left ? world::SwitchSetting::right : world::SwitchSetting::left;
}

void applyModifications(world::LiveRoom& room, const std::optional<std::vector<world::Modification>>& modifications,
                        world::SwitchSetting setting, world::ItemHandle source) {
  Visited visited{source};
  applyAll(room, modifications, setting, visited);
}

void toggleInRoomSwitch(world::LiveRoom& room, world::ItemHandle switchItem) {
  Visited visited{switchItem};
  toggleChained(room, switchItem, visited);
}

}  // namespace twinnel::sim
