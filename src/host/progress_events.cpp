#include "host/progress_events.h"

#include <string>

#include "world/game/reincarnation_point.h"

namespace twinnel::host {

void ProgressEvents::crownCollected(world::Planet planet) { world::crownCollected(record_, planet); }

void ProgressEvents::scrollRead(const world::PickupConfig& scroll) { world::scrollRead(record_, scroll); }

void ProgressEvents::reincarnationFishTaken(world::CharacterName picker, std::string_view fishId) {
  if (state_ != nullptr) world::setReincarnationPoint(*state_, record_, picker, std::string(fishId), clock_);
}

}  // namespace twinnel::host
