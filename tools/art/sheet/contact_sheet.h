#pragma once

#include "art/sheet/compose_sheet.h"
#include "render/text/bitmap_font.h"

// A picture for reviewing the art: every family of frames in its own band, each frame enlarged
// with its name under it, on a neutral ground so dark art and transparency both show.

namespace twinnel::art {

// The family a frame belongs to on the contact sheet: its subject, and for shadows and masks
// the subject they belong to.
std::string familyOf(std::string_view frameName);

RgbaImage contactSheet(const RgbaImage& sheet, const std::vector<PlacedFrame>& frames, const render::BitmapFont& font);

}  // namespace twinnel::art
