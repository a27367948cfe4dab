/*
 * Maps each opaque colour of a Korvel-palette picture to a Mirel-palette colour by looking it up,
 * by value, in a fixed table of palette-name pairs. Fully transparent pixels pass through
 * untouched. The two key colours keep their key role only when the caller asks for the room's hue,
 * and otherwise take the table's fixed tones. A colour that matches no entry raises an error that
 * names it in hex.
 */
#include "art/mirel/mirel_inks.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "world/error.h"

namespace twinnel::art {

namespace {

using render::Rgba;

// A Korvel palette name, and the Mirel palette name its colour becomes.
struct InkPair {
  std::string_view korvel;
  std::string_view mirel;
};

// Korvel colours that share a value (pink and swop_magenta, white and swop_white, ...) map to the
// same Mirel colour, so the map can go by value.
constexpr std::array<InkPair, 32> kInkPairs{{
    {"pureBlack", "cool4"},       {"shadow", "grey3"},          {"midGrey", "grey2"},
    {"lightGrey", "grey1"},       {"white", "warm1"},           {"pastelBlue", "cool2"},
    {"metallicBlue", "cool3"},    {"pink", "pink1"},            {"moss", "warm3"},
    {"redShadow", "warm5"},       {"midRed", "pink2"},          {"lightBeige", "warm4"},
    {"highlightBeige", "warm2"},  {"swop_yellow", "warm2"},     {"swop_yellowMid", "warm4"},
    {"swop_yellowDim", "warm5"},  {"swop_green", "warm3"},      {"swop_greenDim", "warm6"},
    {"swop_cyan", "cool2"},       {"swop_cyanMid", "cool3"},    {"swop_cyanDim", "cool4"},
    {"swop_magenta", "pink1"},    {"swop_magentaDim", "warm6"}, {"swop_white", "warm1"},
    {"swop_whiteMid", "grey1"},   {"swop_whiteDim", "grey2"},   {"shadow_greyBlue", "grey3"},
    {"shadow_brown", "warm6"},    {"shadow_magenta", "grey3"},  {"shadow_blue", "cool4"},
    {"replaceLight", "warm2"},    {"replaceDark", "warm4"},
}};

// Named lookups in either palette, used both for the table's pairs and for the key colours.
constexpr Rgba korvel(std::string_view name) { return render::paletteColour(render::kKorvelPalette, name); }
constexpr Rgba mirel(std::string_view name) { return render::paletteColour(render::kMirelPalette, name); }

std::string hexText(Rgba colour) {
  char text[8];
  // Writes '#' and six upper-case hex digits, so a value up to 0xFFFFFF such as 0x1A2B3C gives
  // "#1A2B3C", which fills the buffer with its terminator.
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(render::hexOf(colour)));
  return text;
}

}  // namespace

Rgba mirelInkOf(Rgba korvelColour, bool keepsRoomHue) {
  // Any pixel with zero alpha is returned whatever its colour channels hold, so transparency never
  // reaches the lookup.
  if (korvelColour.a == 0) return korvelColour;
  // The key colours are tested before the table because the table also lists them, sending
  // replaceLight to warm2 and replaceDark to warm4.
  if (keepsRoomHue) {
    if (korvelColour == korvel("replaceLight")) return mirel("replaceLight");
    if (korvelColour == korvel("replaceDark")) return mirel("replaceDark");
  }
  // A linear scan of the 32 pairs for each pixel, and the first match wins.
  for (const InkPair& pair : kInkPairs) {
    if (korvel(pair.korvel) == korvelColour) return mirel(pair.mirel);
  }
  throw Error(hexText(korvelColour) + " is not a Korvel colour");
}

}  // namespace twinnel::art
