#pragma once

#include <string>
#include <string_view>

#include "render/appearance/appearance_context.h"
#include "world/room/live_item.h"

namespace twinnel::render {

// The one variant suffix the item's names take, by precedence: a reflection, a monster stunned
// by a doughnut, a switched-off item, a scenery copy of a character. Empty for none.
std::string_view itemVariantSuffix(const world::LiveItem& item, const AppearanceContext& context);

// Appends ".<suffix>" when the name has that variant.
void appendVariant(std::string& name, std::string_view suffix);

}  // namespace twinnel::render
