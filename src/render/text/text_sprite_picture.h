#pragma once

#include <string_view>

#include "render/image/rgba_image.h"
#include "render/text/bitmap_font.h"

namespace twinnel::render {

struct TextStyle {
  bool doubleWidth = false;
  bool doubleHeight = false;
  bool outline = false;
};

// A text line ready to show: white ink (black-outlined if asked) and where its top-left corner
// goes relative to the point the text is centred on, with its baseline through that point.
struct TextSpritePicture {
  RgbaImage image;
  double offsetX = 0;
  double offsetY = 0;
};

// The text scaled by the style, its ink hardened to fully opaque or transparent, optionally
// outlined, over the area from one pixel above and left of the text to one pixel right of it
// and the row under the baseline. The canvas row below that is left out.
TextSpritePicture textSpritePicture(const BitmapFont& font, std::string_view text, TextStyle style);

}  // namespace twinnel::render
