#pragma once

#include "render/appearance/appearance_context.h"
#include "render/appearance/item_appearance.h"
#include "world/room/live_item.h"

namespace twinnel::render {

// Brings `out` up to date for this frame. Returns true when the sprites were rebuilt (the view
// must then remake them from `out.sprites`); `out.frame` is filled on every call. Once built,
// an unchanged item allocates nothing. Types drawn elsewhere (characters, floating texts
// and floors) and invisible types get no sprites.
bool updateAppearance(const world::LiveItem& item, const AppearanceContext& context, AppearanceMemory& memory,
                      ItemAppearance& out);

}  // namespace twinnel::render
