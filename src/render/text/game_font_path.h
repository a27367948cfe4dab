#pragma once

#include <string_view>

namespace twinnel::render {

// Where the packed asset table keeps the game font's glyph source.
inline constexpr std::string_view kGameFontPath = "/assets/font/korvel-twinnel";

}  // namespace twinnel::render
