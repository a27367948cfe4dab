#pragma once

#include "render/room/item_view_frame.h"
#include "world/room/live_item.h"

// The small effects every kind of item may show over its sprites.

namespace twinnel::render {

// Whether the item is in its flash just after a switch, button or timer changed it.
bool flashingAfterSwitch(const world::LiveItem& item, double roomTime);

// The flash's filters: a silhouette in the colour of the setting applied, outlined.
void switchFlashFilters(const world::LiveItem& item, const ItemViewFrame& frame, std::vector<const Filter*>& filters);

// How far an item riding a running belt bobs up or down this frame (0 off belts).
double conveyorBob(const world::LiveItem& item, const world::LiveRoom& room, bool wholePixels);

// Whether a carrier would pick this item up next, so it shows the carry highlight.
bool shownAsNextToCarry(const world::LiveItem& item);

}  // namespace twinnel::render
