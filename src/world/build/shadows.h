#pragma once

#include <string_view>

#include "world/room/live_item.h"

namespace twinnel::world {

// Gives a generated item its shadow: the texture it casts, whether that is a whole block and
// whether it casts onto what it rests on.
void applyShadow(LiveItem& item);

// A shadow texture; `flipped` mirrors it and makes it flip on odd quarter camera turns.
ShadowCastTexture shadowTexture(std::string_view id, bool flipped = false);
ShadowCastTexture turningShadowTexture(std::string_view id, bool mirrored);

inline constexpr std::string_view kFullBlockShadow = "shadow.fullBlock";

}  // namespace twinnel::world
