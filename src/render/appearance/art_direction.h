#pragma once

#include "render/appearance/appearance_context.h"
#include "world/geometry/records.h"

namespace twinnel::render {

// The direction number of the art showing a vector: turned by the drawing angle (and first
// mirrored when drawn in a mirror), then mirrored at the quarters whose sprites flip. Art4
// gives 0, 2, 4 or 6; Art8 any of 0 to 7.
int art4(const world::Xyz& vector, const AppearanceContext& context);
int art8(const world::Xyz& vector, const AppearanceContext& context);

}  // namespace twinnel::render
