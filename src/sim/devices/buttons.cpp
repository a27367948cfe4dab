/*
 * Tracks a button's pressed state from whether anything stands on it, acting once on each press
 * and once on each release.
 */
#include "sim/devices/buttons.h"

#include <string_view>

#include "sim/devices/modifications.h"

namespace twinnel::sim {

namespace {

// The grace period after the last rider leaves before the button releases.
constexpr double kReleaseAfterMs = 150;
// The one application action an in-store button may name.
constexpr std::string_view kNextSpritesOption = "nextSpritesOption";

}  // namespace

MechanicsResult buttonMechanic(MechanicsContext& context, world::ItemHandle button) {
  world::LiveItem& item = context.room.item(button);
  const auto& config = std::get<world::ButtonConfig>(item.config);
  // The config's `type` is dereferenced, so it must be set.
  const bool inRoom = *config.type == world::SwitchType::inRoom;
  auto& state = std::get<world::ButtonPayload>(item.payload);
  const double now = context.room.roomTime;
  const bool stoodOn = !item.state.stoodOnBy.empty();
  // Release needs no rider and more than 150 ms since stoodOnUntilRoomTime. For example, a rider
  // who left at 1000 ms releases the button on the first check after 1150 ms.
  if (state.pressed && !stoodOn && now - item.state.stoodOnUntilRoomTime > kReleaseAfterMs) {
    state.pressed = false;
    if (inRoom) applyModifications(context.room, config.modifies, world::SwitchSetting::right, button, context.settings);
  } else if (!state.pressed && stoodOn) {
    state.pressed = true;
    // An in-store button acts only when it names nextSpritesOption and settings are present.
    if (!inRoom && config.action == kNextSpritesOption && context.settings != nullptr) {
      context.settings->nextSpritesOption();
    }
    if (inRoom) applyModifications(context.room, config.modifies, world::SwitchSetting::left, button, context.settings);
  }
  return kSteady;
}

}  // namespace twinnel::sim
