/*
 * Debounces touches: each touch moves lastToggledAtRoomTime to now, so contact repeated every tick
 * keeps pushing it forward, and only a touch 100 ms or more after the previous one toggles.
 */
#include "sim/devices/switches.h"

#include "sim/devices/modifications.h"

namespace twinnel::sim {

namespace {

constexpr double kRetouchMs = 100;

}  // namespace

void touchSwitch(world::LiveRoom& room, world::ItemHandle switchItem, UserSettings* settings) {
  world::LiveItem& item = room.item(switchItem);
  auto& state = std::get<world::SwitchPayload>(item.payload);
  const double previous = state.lastToggledAtRoomTime;
  state.lastToggledAtRoomTime = room.roomTime;
  if (room.roomTime - previous < kRetouchMs) return;
  toggleSwitch(room, switchItem, settings);
}

}  // namespace twinnel::sim
