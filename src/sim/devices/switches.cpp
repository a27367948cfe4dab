#include "sim/devices/switches.h"

#include "sim/devices/modifications.h"
#include "world/error.h"

namespace twinnel::sim {

namespace {

constexpr double kRetouchMs = 100;

void toggleInStore(const world::LiveItem& item, UserSettings& settings) {
  const auto& path = std::get<world::SwitchConfig>(item.config).path;
  if (!path) throw Error("in-store switch " + item.id + " has no path");
  settings.toggleUserSetting(*path);
}

}  // namespace

void touchSwitch(world::LiveRoom& room, world::ItemHandle switchItem, UserSettings& settings) {
  world::LiveItem& item = room.item(switchItem);
  auto& state = std::get<world::SwitchPayload>(item.payload);
  const double previous = state.lastToggledAtRoomTime;
  state.lastToggledAtRoomTime = room.roomTime;
  if (room.roomTime - previous < kRetouchMs) return;
  if (*std::get<world::SwitchConfig>(item.config).type == world::SwitchType::inStore) {
    toggleInStore(item, settings);
  } else {
    toggleInRoomSwitch(room, switchItem);
  }
}

}  // namespace twinnel::sim
