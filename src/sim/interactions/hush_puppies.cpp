/*
 * Collects the handles of every hush puppy first and only then makes each one disappear, so the
 * room is never changed while its items are being walked.
 */
#include "sim/interactions/hush_puppies.h"

#include <vector>

#include "sim/interactions/disappearing.h"

namespace twinnel::sim {

void scareHushPuppies(world::LiveRoom& room) {
  std::vector<world::ItemHandle> puppies;
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    if (room.item(handle).type == world::ItemType::hushPuppy) puppies.push_back(handle);
  }
  for (const world::ItemHandle puppy : puppies) disappear(room, puppy);
}

}  // namespace twinnel::sim
