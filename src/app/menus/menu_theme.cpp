/*
 * Resolves the colour names in dialog tables to RGBA values, and picks a dialog theme from a
 * sprite option. menuColour dispatches on the name's prefix. A name starting "zx" goes to a fixed
 * table of eight on/off channel colours. A name starting "mirel" goes to the Mirel palette. Any
 * other name goes to the Korvel palette. Each resolver strips its own suffix ("Dimmed" or
 * "Halfbrite") before the lookup. A name that none of them resolves throws Error; there is no
 * fallback colour.
 */
#include "app/menus/menu_theme.h"

#include <array>
#include <cctype>
#include <optional>
#include <span>
#include <string>

#include "render/colour/palettes.h"
#include "world/error.h"

namespace twinnel::app::menus {

namespace {

constexpr std::string_view kHalfbriteSuffix = "Halfbrite";
constexpr std::string_view kDimmedSuffix = "Dimmed";
constexpr std::string_view kZxPrefix = "zx";
constexpr std::string_view kMirelPrefix = "mirel";

struct ZxColour {
  std::string_view name;
  bool red;
  bool green;
  bool blue;
};

constexpr std::array<ZxColour, 8> kZxColours{{
    {"Black", false, false, false},
    {"Blue", false, false, true},
    {"Red", true, false, false},
    {"Magenta", true, false, true},
    {"Green", false, true, false},
    {"Cyan", false, true, true},
    {"Yellow", true, true, false},
    {"White", true, true, true},
}};

// The channel is truncated, as #1366d0 at 40% must give #072853.
std::uint8_t fortyPercent(std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 2 / 5); }

std::optional<render::Rgba> zxColour(std::string_view name) {
  // The suffix is stripped before the table match, so "BlueDimmed" looks up "Blue" and gives {0,
  // 0, 0xbb, 255}.
  const bool dimmed = name.ends_with(kDimmedSuffix);
  if (dimmed) name.remove_suffix(kDimmedSuffix.size());
  const std::uint8_t on = dimmed ? 0xbb : 0xff;
  for (const ZxColour& colour : kZxColours) {
    // Matching is exact and case-sensitive, so "blue" finds nothing.
    if (colour.name != name) continue;
    return render::Rgba{colour.red ? on : std::uint8_t{0}, colour.green ? on : std::uint8_t{0},
                        colour.blue ? on : std::uint8_t{0}, 255};
  }
  return std::nullopt;
}

// Linear search that returns the basic colour of the first palette entry with that name.
std::optional<render::Rgba> paletteNamed(std::span<const render::PaletteColour> palette, std::string_view name) {
  for (const render::PaletteColour& colour : palette) {
    if (colour.name == name) return colour.basic;
  }
  return std::nullopt;
}

// `mirelCool1` is the Mirel palette's `cool1`.
std::optional<render::Rgba> mirelColour(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string paletteName(name);
  // Only the first character is lowered, so "Cool1" becomes "cool1"; the rest must already match
  // the palette's case.
  paletteName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(paletteName[0])));
  return paletteNamed(render::kMirelPalette, paletteName);
}

std::optional<render::Rgba> korvelColour(std::string_view name) {
  const bool halfbrite = name.ends_with(kHalfbriteSuffix);
  if (halfbrite) name.remove_suffix(kHalfbriteSuffix.size());
  std::optional<render::Rgba> colour = paletteNamed(render::kKorvelPalette, name);
  // The 40% is applied only when the name was found, and alpha is forced to 255. For example, a
  // channel of 200 becomes 200 * 2 / 5 = 80.
  if (colour && halfbrite) *colour = {fortyPercent(colour->r), fortyPercent(colour->g), fortyPercent(colour->b), 255};
  return colour;
}

}  // namespace

MenuTheme menuThemeFor(const render::SpriteOption& option) {
  // The Mirel option is recognised by its name, and that check comes before the uncolourised flag.
  if (option.name == render::kMirelOptionName) return MenuTheme::mirel;
  return option.uncolourised ? MenuTheme::uncolourised : MenuTheme::colourised;
}

render::Rgba menuColour(std::string_view name) {
  // "transparent" is checked before the prefixes, so it never reaches the Korvel lookup.
  if (name == "transparent") return {0, 0, 0, 0};
  std::optional<render::Rgba> colour;
  // The prefix is cut before dispatch, so "zxRedDimmed" passes "RedDimmed" on. Any name starting
  // "zx" or "mirel" is resolved only in that family.
  if (name.starts_with(kZxPrefix)) {
    colour = zxColour(name.substr(kZxPrefix.size()));
  } else if (name.starts_with(kMirelPrefix)) {
    colour = mirelColour(name.substr(kMirelPrefix.size()));
  } else {
    colour = korvelColour(name);
  }
  if (!colour) throw Error("no menu colour named " + std::string(name));
  return *colour;
}

}  // namespace twinnel::app::menus
