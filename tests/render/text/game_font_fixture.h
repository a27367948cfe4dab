#pragma once

#include <fstream>
#include <sstream>

#include "render/text/bitmap_font_source.h"

namespace twinnel::render {

// The game's own font, read from its source once for the whole test program.
inline const BitmapFont& testGameFont() {
  static const BitmapFont font = [] {
    std::ifstream file(TWINNEL_TEST_DATA "/../../assets/font/twinnel.glyphs", std::ios::binary);
    std::ostringstream source;
    source << file.rdbuf();
    return parseBitmapFont(source.str());
  }();
  return font;
}

}  // namespace twinnel::render
