#include "app/menus/loading_stripes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "render/colour/palettes.h"

namespace twinnel::app::menus {

namespace {

// One repeat of the pattern is this share of the screen's height.
constexpr double kRepeatShare = 0.15;
// Where the colour changes within a repeat, and the phase of each boundary's wobble in degrees;
// the last boundary stands still.
constexpr std::array<double, 8> kBoundaries = {0.075, 0.175, 0.35, 0.425, 0.65, 0.725, 0.8, 1.0};
constexpr std::array<double, 7> kWobblePhases = {0, 47, 131, 203, 97, 271, 163};
constexpr double kWobble = 0.04;
constexpr double kPairSeconds = 3;

using ColourPair = std::pair<render::Rgba, render::Rgba>;
using render::rgbHex;

constexpr std::array<ColourPair, 4> kColourisedPairs = {{
    {rgbHex(0x072853), rgbHex(0x2b4866)},
    {rgbHex(0x5b261b), rgbHex(0x66533c)},
    {rgbHex(0x453f00), rgbHex(0x245457)},
    {rgbHex(0x5f325c), rgbHex(0x666666)},
}};
constexpr std::array<ColourPair, 2> kUncolourisedPairs = {{
    {rgbHex(0xff0000), rgbHex(0x00ffff)},
    {rgbHex(0xffff00), rgbHex(0x0000ff)},
}};
constexpr std::array<ColourPair, 4> kMirelPairs = {{
    {rgbHex(0x26264c), rgbHex(0x4c4c59)},
    {rgbHex(0x661926), rgbHex(0x664c19)},
    {rgbHex(0x263b59), rgbHex(0x666640)},
    {rgbHex(0x663340), rgbHex(0x665933)},
}};

std::span<const ColourPair> pairsOf(MenuTheme theme) {
  switch (theme) {
    case MenuTheme::uncolourised:
      return kUncolourisedPairs;
    case MenuTheme::mirel:
      return kMirelPairs;
    case MenuTheme::colourised:
      break;
  }
  return kColourisedPairs;
}

// Where a wobble closes a band, its neighbours of one colour meet: they become one band.
void addBand(StripeBands& stripes, const StripeBand& band) {
  if (stripes.count > 0) {
    StripeBand& last = stripes.bands[stripes.count - 1];
    if (last.colour == band.colour && last.y1 == band.y0) {
      last.y1 = band.y1;
      return;
    }
  }
  stripes.bands[stripes.count++] = band;
}

}  // namespace

StripeBands loadingStripes(double timeMs, double screenHeight, MenuTheme theme) {
  StripeBands result;
  if (screenHeight <= 0) return result;
  const double seconds = std::max(0.0, timeMs) / 1000;
  // The wobble and the scroll both move in whole steps, fewer on the home computer's look.
  const int steps = theme == MenuTheme::uncolourised ? 20 : 24;
  const double step = std::floor((seconds - std::floor(seconds)) * steps);
  const double degrees = step * 360 / steps;
  const std::span<const ColourPair> pairs = pairsOf(theme);
  const ColourPair& pair = pairs[static_cast<std::size_t>(seconds / kPairSeconds) % pairs.size()];

  std::array<double, kBoundaries.size()> boundaries{};
  double previous = 0;
  for (std::size_t i = 0; i < kBoundaries.size(); ++i) {
    double boundary = kBoundaries[i];
    if (i < kWobblePhases.size()) {
      boundary += kWobble * std::sin((kWobblePhases[i] + degrees) * std::numbers::pi / 180);
    }
    // A wobble never lets one band overtake the next.
    previous = std::max(previous, boundary);
    boundaries[i] = previous;
  }

  const double repeat = kRepeatShare * screenHeight;
  const double scroll = step / steps * repeat;
  for (double base = scroll - repeat; base < screenHeight && result.count < kMaxStripeBands; base += repeat) {
    double start = base;
    for (std::size_t i = 0; i < boundaries.size() && result.count < kMaxStripeBands; ++i) {
      const double end = base + boundaries[i] * repeat;
      const double y0 = std::max(start, 0.0);
      const double y1 = std::min(end, screenHeight);
      if (y1 > y0) addBand(result, {y0, y1, i % 2 == 0 ? pair.first : pair.second});
      start = end;
    }
  }
  return result;
}

}  // namespace twinnel::app::menus
