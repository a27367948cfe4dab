#pragma once

#include <string_view>

#include "render/text/bitmap_font.h"

namespace twinnel::render {

// Reads a font from its glyph source: blocks of a `glyph C` line (C one UTF-8 character, or
// U+XXXX in hex) and kGlyphRows rows of `#` (ink) and `.` (paper), all as wide as the first.
// Lines starting with // and blank lines are ignored. Errors name the source line.
BitmapFont parseBitmapFont(std::string_view source);

}  // namespace twinnel::render
