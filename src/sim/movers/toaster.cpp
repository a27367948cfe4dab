/*
 * Switches off the toaster a monster stands on by marking that deadly block's payload disabled;
 * any other support is left alone.
 */
#include "sim/movers/toaster.h"

namespace twinnel::sim {

void disableToasterBeneath(world::LiveRoom& room, const world::LiveItem& monster) {
  if (!monster.free || monster.free->standingOn == world::kNoItem) return;
  world::LiveItem& support = room.item(monster.free->standingOn);
  const auto* config = std::get_if<world::DeadlyBlockConfig>(&support.config);
  if (config == nullptr || config->style != world::DeadlyBlockStyle::toaster) return;
  std::get<world::DeadlyBlockPayload>(support.payload).disabled = true;
}

}  // namespace twinnel::sim
