#include "sim/devices/timers.h"

#include "sim/devices/modifications.h"

namespace twinnel::sim {

MechanicsResult timerMechanic(MechanicsContext& context, world::ItemHandle timer) {
  world::LiveItem& item = context.room.item(timer);
  auto& state = std::get<world::TimerPayload>(item.payload);
  const double now = context.room.roomTime;
  // The first firing starts from (delay - period), so it never comes before the delay.
  if (!state.activated || state.lastFiredAtRoomTime + state.period >= now) return kSteady;
  state.setting = toggled(state.setting);
  state.lastFiredAtRoomTime = now;
  applyModifications(context.room, std::get<world::TimerConfig>(item.config).modifies, state.setting, timer,
                     context.settings);
  return kSteady;
}

}  // namespace twinnel::sim
