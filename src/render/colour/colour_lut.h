#pragma once

#include <vector>

#include "render/colour/sheet_groups.h"
#include "render/colour/swop_map.h"
#include "render/image/rgba_image.h"

// Colour look-up tables: a 64 x 64 x 64 colour cube laid out in a 512 x 512 picture, so a shader
// replaces any number of colours with one texture read per pixel.

namespace twinnel::render {

inline constexpr int kLutSize = 512;

struct LutCell {
  int x = 0;
  int y = 0;
};

// Where a colour's cell lies: each channel quantised to 64 steps, blue choosing the 64 x 64 tile.
LutCell lutCellOf(Rgba colour);

// Transparent but near the swaps' sources, and near the sources darkened to a half, 40% and 70%,
// which map to the targets darkened alike: every other colour is left alone.
RgbaImage sparseLut(const SwopMap& swops);

// Every colour to the target of its nearest source (the first on ties): the whole cube is opaque.
RgbaImage voronoiLut(const SwopMap& swops);

// A rectangle of a table's picture that holds set cells.
struct LutPatch {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// A table and where its set cells lie; everything outside the patches is transparent.
struct PatchedLut {
  RgbaImage image;
  std::vector<LutPatch> patches;
};

// The table a spec asks for. A sparse table's patches are the bounds of its cells in each of the
// cube's blue slices that has any: a few small rectangles, all that needs sending to the GPU.
PatchedLut lutFor(const LutSpec& spec);

// A pixel through the table as the recolouring shader does it: only opaque pixels on set cells
// change, keeping their alpha.
Rgba lookUp(const RgbaImage& lut, Rgba pixel);

}  // namespace twinnel::render
