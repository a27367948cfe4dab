/*
 * Builds colour swap tables: set keeps one entry per source colour by a linear search, makeSwopMap
 * applies named rules in order so later ones win, and darkened scales the colour channels.
 */
#include "render/colour/swop_map.h"

#include <algorithm>
#include <cmath>

namespace twinnel::render {

void SwopMap::set(Rgba from, Rgba to) {
  const auto found =
      std::find_if(swops_.begin(), swops_.end(), [&](const ColourSwop& swop) { return swop.from == from; });
  // An unseen source is appended at the end; a known one keeps its place and only takes the new
  // target.
  if (found == swops_.end()) {
    swops_.push_back({from, to});
  } else {
    found->to = to;
  }
}

SwopMap makeSwopMap(const OptionColours& colours, const NamedSwops& swops, bool dimmed) {
  SwopMap map;
  for (const NamedSwop& swop : swops) {
    map.set(paletteColour(colours.artPalette, swop.from), colourOf(colours, swop.to, dimmed));
  }
  return map;
}

Rgba darkened(Rgba colour, double factor) {
  const auto channel = [factor](std::uint8_t value) {
    // The small epsilon stops a product that lands a hair under a whole number from flooring one
    // lower: 100 × 0.29 evaluates to 28.999…, and only with the epsilon does it floor to 29. Alpha
    // is kept as is.
    return static_cast<std::uint8_t>(std::floor(value * factor + 1e-9));
  };
  return {channel(colour.r), channel(colour.g), channel(colour.b), colour.a};
}

}  // namespace twinnel::render
