#pragma once

#include <string_view>
#include <vector>

#include "world/build/build_inputs.h"
#include "world/build/described_item.h"
#include "world/build/room_layout.h"
#include "world/room/live_item.h"

namespace twinnel::world {

// Appends the live items one description item becomes (none, one, or several: door parts,
// the cells of a vanishing block, a teleporter and its help text). `jsonItemId` is the id the
// items answer to; `suffix` extends the generated ids. Any failure is reported as
// "loadItemFromJson: error creating initial state for jsonItem " + the item as indented JSON,
// with the failure as cause.
void itemsFromJson(std::string_view jsonItemId, const DescribedItem& item, const RoomLayout& layout,
                   const BuildInputs& inputs, std::string_view suffix, std::vector<LiveItem>& out);

}  // namespace twinnel::world
