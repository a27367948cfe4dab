/*
 * Builds colour look-up tables and passes pixels through them. A sparse table stamps weighted
 * cells around each swap's source at four brightnesses, and the heaviest write wins each cell.
 * Every touched cell is then made opaque, and the touched cells are grouped into one patch per
 * blue slice. A voronoi table fills the whole cube with the target of each cell's nearest source,
 * scanning red in runs. lutFor picks the builder by spec kind, and lookUp applies a finished table
 * to one pixel.
 */
#include "render/colour/colour_lut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace twinnel::render {

namespace {

constexpr int kLutSteps = 64;
constexpr int kSparseReach = 2;  // steps around a source, on each channel
constexpr std::array<double, 4> kSparseBrightnesses{1, 0.5, 0.4, 0.7};
constexpr int kVoronoiRun = 9;

// Maps 0..255 onto 0..63, rounding to nearest: 128 gives floor(31.62 + 0.5) = 32.
int quantised(std::uint8_t channel) { return static_cast<int>(std::floor(channel / 255.0 * 63.0 + 0.5)); }

LutCell cellOfSteps(int red, int green, int blue) {
  // Eight tiles per row: blue 10 is tile column 2, row 1, so the cell is (128 + red, 64 + green).
  return {(blue % 8) * kLutSteps + red, (blue / 8) * kLutSteps + green};
}

std::uint8_t scaledChannel(std::uint8_t channel, double brightness) {
  // Darkens a channel and floors the result, e.g. 255 at half brightness gives 127. The tiny
  // epsilon stops a product that should be whole but lands just below it from being floored a step
  // low.
  return static_cast<std::uint8_t>(std::floor(channel / 255.0 * brightness * 255.0 + 1e-9));
}

// Notes in `written` each cell it sets first, so only those need a second look.
void writeNearSource(RgbaImage& lut, const ColourSwop& swop, double brightness, std::vector<LutCell>& written) {
  // The source's position in step units after darkening; it is usually not a whole step.
  const std::array<double, 3> centre{swop.from.r / 255.0 * brightness * 63.0, swop.from.g / 255.0 * brightness * 63.0,
                                     swop.from.b / 255.0 * brightness * 63.0};
  const Rgba target{scaledChannel(swop.to.r, brightness), scaledChannel(swop.to.g, brightness),
                    scaledChannel(swop.to.b, brightness), 0};
  std::array<int, 3> low{};
  std::array<int, 3> high{};
  for (std::size_t channel = 0; channel < 3; ++channel) {
    // Whole steps within kSparseReach of the centre on each channel, clamped to the cube's 0..63.
    low[channel] = std::max(0, static_cast<int>(std::ceil(centre[channel] - kSparseReach)));
    high[channel] = std::min(kLutSteps - 1, static_cast<int>(std::floor(centre[channel] + kSparseReach)));
  }
  for (int blue = low[2]; blue <= high[2]; ++blue) {
    for (int green = low[1]; green <= high[1]; ++green) {
      for (int red = low[0]; red <= high[0]; ++red) {
        const double distance = std::hypot(red - centre[0], green - centre[1], blue - centre[2]);
        // Weight falls from 255 at the centre by 254 per 1.732 steps and never drops below 1, so a
        // written cell never keeps alpha 0; distance 1 gives floor(255 - 146.65) = 108.
        const auto weight = static_cast<std::uint8_t>(std::max(1.0, std::floor(255.0 - distance / 1.732 * 254.0)));
        const LutCell cell = cellOfSteps(red, green, blue);
        const std::uint8_t was = lut.at(cell.x, cell.y).a;
        // Until sparseLut finishes, alpha holds the weight. A zero alpha marks an untouched cell,
        // so each cell is noted once. A strictly heavier write replaces the cell, and an equal one
        // keeps the earlier write.
        if (was == 0) written.push_back(cell);
        if (was < weight) lut.set(cell.x, cell.y, {target.r, target.g, target.b, weight});
      }
    }
  }
}

int squaredDistance(Rgba key, int red, int green, int blue) {
  // Both sides in 8-bit units times 63, so cells compare exactly.
  const auto difference = [](int keyChannel, int step) { return keyChannel * 63 - step * 255; };
  // Key channel 255 against step 63 gives 255 * 63 - 63 * 255 = 0, an exact match.
  const int dr = difference(key.r, red);
  const int dg = difference(key.g, green);
  const int db = difference(key.b, blue);
  return dr * dr + dg * dg + db * db;
}

std::size_t nearestKey(const SwopMap& swops, int red, int green, int blue) {
  std::size_t nearest = 0;
  int best = std::numeric_limits<int>::max();
  for (std::size_t key = 0; key < swops.swops().size(); ++key) {
    const int distance = squaredDistance(swops.swops()[key].from, red, green, blue);
    // Strict less-than keeps the first key on ties. With no swops it returns 0, which voronoiLut
    // avoids by returning early.
    if (distance < best) {
      best = distance;
      nearest = key;
    }
  }
  return nearest;
}

// The cells set are noted in `written`, so only they need a second look.
RgbaImage sparseLut(const SwopMap& swops, std::vector<LutCell>& written) {
  RgbaImage lut(kLutSize, kLutSize);
  for (const double brightness : kSparseBrightnesses) {
    for (const ColourSwop& swop : swops.swops()) writeNearSource(lut, swop, brightness, written);
  }
  // Cells turn opaque only after every brightness has been written, since alpha served as the
  // weight until now.
  for (const LutCell& cell : written) {
    Rgba colour = lut.at(cell.x, cell.y);
    colour.a = 255;
    lut.set(cell.x, cell.y, colour);
  }
  return lut;
}

// One patch per blue slice with cells: their bounds within its 64 x 64 tile.
std::vector<LutPatch> slicePatches(const std::vector<LutCell>& written) {
  constexpr int kSlices = kLutSteps;
  std::array<LutPatch, kSlices> bounds{};
  std::array<bool, kSlices> used{};
  for (const LutCell& cell : written) {
    // The tile's place in the 8 x 8 grid recovers the blue step the cell came from, so each slice
    // gets one patch.
    const auto slice = static_cast<std::size_t>((cell.y / kLutSteps) * 8 + cell.x / kLutSteps);
    LutPatch& patch = bounds[slice];
    if (!used[slice]) {
      patch = {cell.x, cell.y, 1, 1};
      used[slice] = true;
      continue;
    }
    // The patch grows to the union of its bounds and the new one-pixel cell.
    const int right = std::max(patch.x + patch.w, cell.x + 1);
    const int bottom = std::max(patch.y + patch.h, cell.y + 1);
    patch.x = std::min(patch.x, cell.x);
    patch.y = std::min(patch.y, cell.y);
    patch.w = right - patch.x;
    patch.h = bottom - patch.y;
  }
  std::vector<LutPatch> patches;
  for (std::size_t slice = 0; slice < bounds.size(); ++slice) {
    if (used[slice]) patches.push_back(bounds[slice]);
  }
  return patches;
}

}  // namespace

PatchedLut lutFor(const LutSpec& spec) {
  // A voronoi table is set everywhere, so a single patch covers the whole picture.
  if (spec.kind == LutKind::voronoi) return {voronoiLut(spec.swops), {{0, 0, kLutSize, kLutSize}}};
  std::vector<LutCell> written;
  RgbaImage image = sparseLut(spec.swops, written);
  return {std::move(image), slicePatches(written)};
}

LutCell lutCellOf(Rgba colour) { return cellOfSteps(quantised(colour.r), quantised(colour.g), quantised(colour.b)); }

RgbaImage sparseLut(const SwopMap& swops) {
  std::vector<LutCell> written;
  return sparseLut(swops, written);
}

// Nearest-key regions are convex, so when a cell some steps along red has the same nearest key,
// every cell between has it too.
RgbaImage voronoiLut(const SwopMap& swops) {
  RgbaImage lut(kLutSize, kLutSize);
  // With no swops nothing is written.
  if (swops.swops().empty()) return lut;
  for (int blue = 0; blue < kLutSteps; ++blue) {
    for (int green = 0; green < kLutSteps; ++green) {
      int red = 0;
      while (red < kLutSteps) {
        const std::size_t key = nearestKey(swops, red, green, blue);
        int last = red;
        // Checks up to kVoronoiRun cells ahead, farthest first, and fills through the first of
        // them that shares this cell's key; if none does, only this cell is filled. At red 60 it
        // looks at most 3 ahead.
        for (int step = std::min(kVoronoiRun, kLutSteps - 1 - red); step > 0; --step) {
          if (nearestKey(swops, red + step, green, blue) == key) {
            last = red + step;
            break;
          }
        }
        const Rgba target = swops.swops()[key].to;
        for (int filled = red; filled <= last; ++filled) {
          const LutCell cell = cellOfSteps(filled, green, blue);
          lut.set(cell.x, cell.y, {target.r, target.g, target.b, 255});
        }
        red = last + 1;
      }
    }
  }
  return lut;
}

Rgba lookUp(const RgbaImage& lut, Rgba pixel) {
  if (pixel.a < 253) return pixel;  // 0.99 of full
  const LutCell cell = lutCellOf(pixel);
  const Rgba mapped = lut.at(cell.x, cell.y);
  if (mapped.a < 2) return pixel;  // 0.004 of full
  return {mapped.r, mapped.g, mapped.b, pixel.a};
}

}  // namespace twinnel::render
