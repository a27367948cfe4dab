#pragma once

#include <array>
#include <string_view>

#include "render/colour/palettes.h"
#include "world/catalogue/room_enums.h"

// The eight colours of an 8-bit home computer's attributes, each bright and dimmed: the
// uncolourised look's palette and the hue colours rooms are tinted with in it.

namespace twinnel::render {

inline constexpr std::array<PaletteColour, 16> kEightBitPalette{{
    {"redBasic", rgbHex(0xFF0000), rgbHex(0xFF0000)},
    {"redDimmed", rgbHex(0xBB0000), rgbHex(0xBB0000)},
    {"greenBasic", rgbHex(0x00FF00), rgbHex(0x00FF00)},
    {"greenDimmed", rgbHex(0x00BB00), rgbHex(0x00BB00)},
    {"blueBasic", rgbHex(0x0000FF), rgbHex(0x0000FF)},
    {"blueDimmed", rgbHex(0x0000BB), rgbHex(0x0000BB)},
    {"cyanBasic", rgbHex(0x00FFFF), rgbHex(0x00FFFF)},
    {"cyanDimmed", rgbHex(0x00BBBB), rgbHex(0x00BBBB)},
    {"magentaBasic", rgbHex(0xFF00FF), rgbHex(0xFF00FF)},
    {"magentaDimmed", rgbHex(0xBB00BB), rgbHex(0xBB00BB)},
    {"yellowBasic", rgbHex(0xFFFF00), rgbHex(0xFFFF00)},
    {"yellowDimmed", rgbHex(0xBBBB00), rgbHex(0xBBBB00)},
    {"blackBasic", rgbHex(0x000000), rgbHex(0x000000)},
    {"blackDimmed", rgbHex(0x000000), rgbHex(0x000000)},
    {"whiteBasic", rgbHex(0xFFFFFF), rgbHex(0xFFFFFF)},
    {"whiteDimmed", rgbHex(0xBBBBBB), rgbHex(0xBBBBBB)},
}};

// The Debug sheet is drawn in two colours.
inline constexpr std::array<PaletteColour, 2> kDebugPalette{{
    {"red", rgbHex(0xFF0000), rgbHex(0xFF0000)},
    {"cyan", rgbHex(0x00FFFF), rgbHex(0x00FFFF)},
}};

// The 8-bit colour of a hue, bright or dimmed.
Rgba eightBitColour(world::Hue hue, world::Shade shade);

}  // namespace twinnel::render
