#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "render/image/rgba_image.h"

// The named colours the art is drawn in. Every pixel of a sheet is one of its option's colours,
// so the per-room recolouring can find each by its exact value.

namespace twinnel::render {

struct PaletteColour {
  std::string_view name;
  Rgba basic;
  Rgba dimmed;  // in dimmed rooms; the basic colour where the option has no dim palette
};

constexpr Rgba rgbHex(std::uint32_t hex) {
  return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
          static_cast<std::uint8_t>(hex), 255};
}

inline constexpr std::array<PaletteColour, 34> kKorvelPalette{{
    {"pureBlack", rgbHex(0x000000), rgbHex(0x000000)},
    {"shadow", rgbHex(0x31413B), rgbHex(0x1E1F3F)},
    {"midGrey", rgbHex(0x7C6E6C), rgbHex(0x454743)},
    {"lightGrey", rgbHex(0xC0AFA9), rgbHex(0x797734)},
    {"white", rgbHex(0xFFFFFF), rgbHex(0xCCCC70)},
    {"pastelBlue", rgbHex(0x6CB5FF), rgbHex(0x176FA1)},
    {"metallicBlue", rgbHex(0x1366D0), rgbHex(0x073460)},
    {"pink", rgbHex(0xEE7EE6), rgbHex(0xB32265)},
    {"moss", rgbHex(0xAD9E00), rgbHex(0x677300)},
    {"redShadow", rgbHex(0x864E39), rgbHex(0x491F2D)},
    {"midRed", rgbHex(0xE55F44), rgbHex(0x8D181C)},
    {"lightBeige", rgbHex(0xFF9C74), rgbHex(0xCC4517)},
    {"highlightBeige", rgbHex(0xFFD097), rgbHex(0xD68E27)},
    {"replaceLight", rgbHex(0x3FDB8B), rgbHex(0x697F7D)},
    {"replaceDark", rgbHex(0x2EA17C), rgbHex(0x0FA32E)},
    {"ss_alphaKey", rgbHex(0xBDBAE3), rgbHex(0x116C37)},
    {"ss_background", rgbHex(0x7C7A98), rgbHex(0x1E1F3F)},
    {"swop_yellow", rgbHex(0xF3EBA9), rgbHex(0xD68E27)},
    {"swop_yellowMid", rgbHex(0xC0985B), rgbHex(0x8D181C)},
    {"swop_yellowDim", rgbHex(0x654526), rgbHex(0x491F2D)},
    {"swop_green", rgbHex(0xAD9E00), rgbHex(0x677300)},
    {"swop_greenDim", rgbHex(0x585900), rgbHex(0x374800)},
    {"swop_cyan", rgbHex(0x5CD2DA), rgbHex(0x138389)},
    {"swop_cyanMid", rgbHex(0x2FABAB), rgbHex(0x095967)},
    {"swop_cyanDim", rgbHex(0x175E5D), rgbHex(0x054556)},
    {"swop_magenta", rgbHex(0xEE7EE6), rgbHex(0xB32265)},
    {"swop_magentaDim", rgbHex(0x683664), rgbHex(0x411945)},
    {"swop_white", rgbHex(0xFFFFFF), rgbHex(0xCCCC70)},
    {"swop_whiteMid", rgbHex(0xC0AFA9), rgbHex(0x797734)},
    {"swop_whiteDim", rgbHex(0x7C6E6C), rgbHex(0x454743)},
    {"shadow_greyBlue", rgbHex(0x424249), rgbHex(0x1E1F3F)},
    {"shadow_brown", rgbHex(0x51341E), rgbHex(0x1E1F3F)},
    {"shadow_magenta", rgbHex(0x554055), rgbHex(0x1E1F3F)},
    {"shadow_blue", rgbHex(0x333344), rgbHex(0x1E1F3F)},
}};

inline constexpr std::array<PaletteColour, 22> kMirelPalette{{
    {"warm1", rgbHex(0xFFFFA0), rgbHex(0xFFFFA0)},
    {"warm2", rgbHex(0xFFE080), rgbHex(0xFFE080)},
    {"warm3", rgbHex(0xFFC040), rgbHex(0xFFC040)},
    {"warm4", rgbHex(0xE08040), rgbHex(0xE08040)},
    {"warm5", rgbHex(0xA04000), rgbHex(0xA04000)},
    {"warm6", rgbHex(0x800000), rgbHex(0x800000)},
    {"pink1", rgbHex(0xFF80A0), rgbHex(0xFF80A0)},
    {"pink2", rgbHex(0xFF4060), rgbHex(0xFF4060)},
    {"grey1", rgbHex(0xA0A0A0), rgbHex(0xA0A0A0)},
    {"grey2", rgbHex(0x707070), rgbHex(0x707070)},
    {"grey3", rgbHex(0x404040), rgbHex(0x404040)},
    {"black", rgbHex(0x000000), rgbHex(0x000000)},
    {"cool1", rgbHex(0xC0C0E0), rgbHex(0xC0C0E0)},
    {"cool2", rgbHex(0x6094E0), rgbHex(0x6094E0)},
    {"cool3", rgbHex(0x6060C0), rgbHex(0x6060C0)},
    {"cool4", rgbHex(0x003060), rgbHex(0x003060)},
    {"bg_grey1", rgbHex(0xC0AFA9), rgbHex(0xC0AFA9)},
    {"bg_grey2", rgbHex(0x7C6E6C), rgbHex(0x7C6E6C)},
    {"bg_grey3", rgbHex(0x31413B), rgbHex(0x31413B)},
    {"bg_blue", rgbHex(0x1366D0), rgbHex(0x1366D0)},
    {"replaceLight", rgbHex(0x3FDB8B), rgbHex(0x3FDB8B)},
    {"replaceDark", rgbHex(0x2EA17C), rgbHex(0x2EA17C)},
}};

// The 0xRRGGBB form tints and effect colours take.
constexpr std::uint32_t hexOf(Rgba colour) {
  return (static_cast<std::uint32_t>(colour.r) << 16) | (static_cast<std::uint32_t>(colour.g) << 8) | colour.b;
}

// The basic colour of a palette's name. Used in constant expressions, an unknown name fails to
// compile; at run time it throws.
constexpr Rgba paletteColour(std::span<const PaletteColour> palette, std::string_view name) {
  for (const PaletteColour& colour : palette) {
    if (colour.name == name) return colour.basic;
  }
  throw std::out_of_range("no palette colour named " + std::string(name));
}

// Whether an opaque pixel of art is one of the palette's basic colours.
constexpr bool isPaletteColour(std::span<const PaletteColour> palette, Rgba pixel) {
  for (const PaletteColour& colour : palette) {
    if (colour.basic == pixel) return true;
  }
  return false;
}

}  // namespace twinnel::render
