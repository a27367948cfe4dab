#pragma once

#include <cstdint>
#include <vector>

#include "render/colour/sheet_groups.h"
#include "render/effects/effect_colours.h"

// The option's effect and floating-text colours as a room shows them: seen through the room's
// ambient recolouring, so outlines and fading texts sit in the room's light.

namespace twinnel::render {

// The colour of a palette name after the first ambient swap that maps it; unchanged when none
// does.
Rgba colourAfterAmbient(const OptionColours& colours, std::string_view name, const std::vector<LutSpec>& ambient);

EffectColours effectColoursFor(const RoomLook& look);

// Dark to light, as 0xRRGGBB.
std::vector<std::uint32_t> floatingTextGradientFor(const RoomLook& look);

// What the room's items are tinted with, as 0xRRGGBB: two-tone art is black and white and takes
// the room's 8-bit colour from it; coloured art is drawn as it is.
std::uint32_t roomTintFor(const RoomLook& look);

}  // namespace twinnel::render
