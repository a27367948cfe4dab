#pragma once

#include <string_view>

#include "render/colour/palettes.h"

// The Korvel palette's colours by name, for the art drawn in it. `replaceLight` and
// `replaceDark` take the room's hue when the sheet is recoloured; the rest keep their colour.

namespace twinnel::art::ink {

using render::Rgba;

consteval Rgba korvel(std::string_view name) { return render::paletteColour(render::kKorvelPalette, name); }

inline constexpr Rgba kTransparent{};

inline constexpr Rgba pureBlack = korvel("pureBlack");
inline constexpr Rgba shadow = korvel("shadow");
inline constexpr Rgba midGrey = korvel("midGrey");
inline constexpr Rgba lightGrey = korvel("lightGrey");
inline constexpr Rgba white = korvel("white");
inline constexpr Rgba pastelBlue = korvel("pastelBlue");
inline constexpr Rgba metallicBlue = korvel("metallicBlue");
inline constexpr Rgba pink = korvel("pink");
inline constexpr Rgba moss = korvel("moss");
inline constexpr Rgba redShadow = korvel("redShadow");
inline constexpr Rgba midRed = korvel("midRed");
inline constexpr Rgba lightBeige = korvel("lightBeige");
inline constexpr Rgba highlightBeige = korvel("highlightBeige");
inline constexpr Rgba replaceLight = korvel("replaceLight");
inline constexpr Rgba replaceDark = korvel("replaceDark");
inline constexpr Rgba swop_yellow = korvel("swop_yellow");
inline constexpr Rgba swop_yellowMid = korvel("swop_yellowMid");
inline constexpr Rgba swop_yellowDim = korvel("swop_yellowDim");
inline constexpr Rgba swop_greenDim = korvel("swop_greenDim");
inline constexpr Rgba swop_cyan = korvel("swop_cyan");
inline constexpr Rgba swop_cyanMid = korvel("swop_cyanMid");
inline constexpr Rgba swop_cyanDim = korvel("swop_cyanDim");
inline constexpr Rgba swop_magentaDim = korvel("swop_magentaDim");
inline constexpr Rgba shadow_greyBlue = korvel("shadow_greyBlue");
inline constexpr Rgba shadow_brown = korvel("shadow_brown");
inline constexpr Rgba shadow_magenta = korvel("shadow_magenta");
inline constexpr Rgba shadow_blue = korvel("shadow_blue");

// Shadow pictures are turned into black of graded transparency when the sheet loads: the less
// red a pixel has, the darker the shadow. Mid grey darkens by about half.
inline constexpr Rgba kShadowInk = midGrey;
// Shadow masks mark where a shadow may fall on an item; any opaque palette colour does.
inline constexpr Rgba kMaskInk = white;

}  // namespace twinnel::art::ink
