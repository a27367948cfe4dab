#pragma once

#include "render/colour/palettes.h"

// Mirel's inks for the sculpted art: each Korvel colour has its Mirel counterpart, warmer and
// softer, outlined in deep blue instead of black.

namespace twinnel::art {

// The Mirel colour a Korvel picture's colour becomes. Key colours stay key colours when the room's
// hue is put into the picture in Mirel too (`keepsRoomHue`); elsewhere they become fixed warm
// tones. Fails, naming the colour, for a colour outside the Korvel palette.
render::Rgba mirelInkOf(render::Rgba korvelColour, bool keepsRoomHue);

}  // namespace twinnel::art
