#include "sim/devices/buttons.h"

#include "sim/devices/modifications.h"

namespace twinnel::sim {

namespace {

constexpr double kReleaseAfterMs = 150;

}  // namespace

MechanicsResult buttonMechanic(MechanicsContext& context, world::ItemHandle button) {
  world::LiveItem& item = context.room.item(button);
  const auto& config = std::get<world::ButtonConfig>(item.config);
  if (*config.type != world::SwitchType::inRoom) return kSteady;
  auto& state = std::get<world::ButtonPayload>(item.payload);
  const double now = context.room.roomTime;
  const bool stoodOn = !item.state.stoodOnBy.empty();
  if (state.pressed && !stoodOn && now - item.state.stoodOnUntilRoomTime > kReleaseAfterMs) {
    state.pressed = false;
    applyModifications(context.room, config.modifies, world::SwitchSetting::right, button);
  } else if (!state.pressed && stoodOn) {
    state.pressed = true;
    applyModifications(context.room, config.modifies, world::SwitchSetting::left, button);
  }
  return kSteady;
}

}  // namespace twinnel::sim
