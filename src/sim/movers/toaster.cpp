#include "sim/movers/toaster.h"

namespace twinnel::sim {

void disableToasterBeneath(world::LiveRoom& room, world::ItemHandle monster) {
  const world::LiveItem& item = room.item(monster);
  if (!item.free || item.free->standingOn == world::kNoItem) return;
  world::LiveItem& support = room.item(item.free->standingOn);
  const auto* config = std::get_if<world::DeadlyBlockConfig>(&support.config);
  if (config == nullptr || config->style != world::DeadlyBlockStyle::toaster) return;
  std::get<world::DeadlyBlockPayload>(support.payload).disabled = true;
}

}  // namespace twinnel::sim
