/*
 * Tests the colour lookup tables built from a SwopMap of source-to-target colours. sparseLut fills
 * only cells near each source and its darkened copies, and lookUp returns any colour whose cell is
 * unset unchanged. voronoiLut fills every cell with the nearest source's target. The file also
 * checks lutCellOf's layout of the colour cube, and lutFor, which pairs a table with the
 * rectangular patches that cover its filled cells.
 */
#include "render/colour/colour_lut.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "render/colour/palettes.h"

namespace twinnel::render {
namespace {

Rgba opaqueHex(std::uint32_t hex) { return rgbHex(hex); }

// The cyan room's key colours.
SwopMap cyanKeys() {
  SwopMap swops;
  // Both keys are named palette entries, so the tests below can walk kKorvelPalette and know which
  // two entries should change.
  swops.set(paletteColour(kKorvelPalette, "replaceLight"), opaqueHex(0x5CD2DA));
  swops.set(paletteColour(kKorvelPalette, "replaceDark"), opaqueHex(0x175E5D));
  return swops;
}

TEST(SparseLut, MapsItsSourcesAndLeavesEveryOtherPaletteColourAlone) {
  const RgbaImage lut = sparseLut(cyanKeys());
  for (const PaletteColour& colour : kKorvelPalette) {
    // Looks up each palette colour's basic value; only the two key entries may come out different
    // from what went in.
    const Rgba mapped = lookUp(lut, colour.basic);
    if (colour.name == "replaceLight") {
      EXPECT_EQ(mapped, opaqueHex(0x5CD2DA));
    } else if (colour.name == "replaceDark") {
      EXPECT_EQ(mapped, opaqueHex(0x175E5D));
    } else {
      EXPECT_EQ(mapped, colour.basic) << colour.name;
    }
  }
}

TEST(SparseLut, MapsDarkenedSourcesToTargetsDarkenedAlike) {
  const RgbaImage lut = sparseLut(cyanKeys());
  // Darkening source and target by the same fraction shows that the table also holds darkened
  // copies of each source, mapping to equally darkened targets.
  const Rgba halfLight = darkened(paletteColour(kKorvelPalette, "replaceLight"), 0.5);
  EXPECT_EQ(lookUp(lut, halfLight), darkened(opaqueHex(0x5CD2DA), 0.5));
  const Rgba fortyDark = darkened(paletteColour(kKorvelPalette, "replaceDark"), 0.4);
  EXPECT_EQ(lookUp(lut, fortyDark), darkened(opaqueHex(0x175E5D), 0.4));
}

TEST(SparseLut, LeavesTranslucentPixelsAndColoursFarFromSourcesAlone) {
  const RgbaImage lut = sparseLut(cyanKeys());
  Rgba translucent = paletteColour(kKorvelPalette, "replaceLight");
  // The reduced alpha is set on a key colour itself, so an unchanged result shows that alpha alone
  // keeps it out of the table. 0x808080 is a colour far from both keys.
  translucent.a = 128;
  EXPECT_EQ(lookUp(lut, translucent), translucent);
  EXPECT_EQ(lookUp(lut, opaqueHex(0x808080)), opaqueHex(0x808080));
  std::size_t setCells = 0;
  // Counts filled cells by their alpha byte, which is every fourth byte of the RGBA pixel buffer.
  for (std::size_t alpha = 3; alpha < lut.pixels.size(); alpha += 4) setCells += lut.pixels[alpha] != 0 ? 1 : 0;
  // Two sources at four brightnesses, at most 5 x 5 x 5 cells each.
  EXPECT_GT(setCells, 0u);
  // 2 sources times 4 brightnesses times 125 gives at most 1000 cells, so a sparse table that
  // touched most of the cube would fail here.
  EXPECT_LE(setCells, 2u * 4u * 125u);
}

TEST(SparseLut, ACellNearerAnotherSourceTakesThatSourcesTarget) {
  SwopMap swops;
  // The two sources differ by only 4 in each channel, so their neighbourhoods overlap. Each must
  // still map to its own target at its exact cell.
  swops.set(opaqueHex(0x404040), opaqueHex(0xFF0000));
  swops.set(opaqueHex(0x444444), opaqueHex(0x00FF00));
  const RgbaImage lut = sparseLut(swops);
  EXPECT_EQ(lookUp(lut, opaqueHex(0x404040)), opaqueHex(0xFF0000));
  EXPECT_EQ(lookUp(lut, opaqueHex(0x444444)), opaqueHex(0x00FF00));
}

TEST(VoronoiLut, SendsEveryColourToItsNearestKeysTarget) {
  SwopMap swops;
  // Two keys share a white target. 0x050505 is nearest the black key, and pure white is nearer a
  // white-target key than black.
  swops.set(opaqueHex(0x000000), opaqueHex(0x000000));
  swops.set(opaqueHex(0x31413B), opaqueHex(0xFFFFFF));
  swops.set(opaqueHex(0x864E39), opaqueHex(0xFFFFFF));
  const RgbaImage lut = voronoiLut(swops);
  EXPECT_EQ(lookUp(lut, opaqueHex(0x050505)), opaqueHex(0x000000));
  EXPECT_EQ(lookUp(lut, opaqueHex(0xFFFFFF)), opaqueHex(0xFFFFFF));
  EXPECT_EQ(lookUp(lut, opaqueHex(0x31413B)), opaqueHex(0xFFFFFF));
  // Unlike the sparse table, every cell has full alpha.
  for (std::size_t alpha = 3; alpha < lut.pixels.size(); alpha += 4) ASSERT_EQ(lut.pixels[alpha], 255);
}

TEST(VoronoiLut, FillsRunsExactlyAsTheNearestKeyCellByCell) {
  SwopMap swops;
  swops.set(opaqueHex(0x102030), opaqueHex(0x0000FF));
  swops.set(opaqueHex(0x80FF10), opaqueHex(0x00FF00));
  swops.set(opaqueHex(0xF04080), opaqueHex(0xFF0000));
  const RgbaImage lut = voronoiLut(swops);
  // Steps of 3 and 7 sample a spread of the 64-level grid. The channel lambda turns a grid level
  // into 8 bits by rounding level*255/63: level 63 gives 255, and level 32 gives (8160+31)/63 =
  // 130.
  for (int step = 0; step < 64; step += 3) {
    for (int other = 0; other < 64; other += 7) {
      const auto channel = [](int value) { return static_cast<std::uint8_t>((value * 255 + 31) / 63); };
      const Rgba cellColour{channel(step), channel(other), channel((step + other) % 64), 255};
      int best = 0;
      long bestDistance = -1;
      // Brute-force nearest key by squared RGB distance. Ties keep the earlier key, because only a
      // strictly smaller distance replaces the best.
      for (int key = 0; key < 3; ++key) {
        const Rgba source = swops.swops()[static_cast<std::size_t>(key)].from;
        const long dr = source.r - cellColour.r;
        const long dg = source.g - cellColour.g;
        const long db = source.b - cellColour.b;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
          bestDistance = distance;
          best = key;
        }
      }
      EXPECT_EQ(lookUp(lut, cellColour), swops.swops()[static_cast<std::size_t>(best)].to);
    }
  }
}

// Black sits at x 0, and white lands at 7*64+63 = 511 on both axes, the far corner of the last
// 64-pixel tile.
TEST(LutCell, LaysBlueOutInTilesOfRedAndGreen) {
  EXPECT_EQ(lutCellOf(opaqueHex(0x000000)).x, 0);
  const LutCell white = lutCellOf(opaqueHex(0xFFFFFF));
  EXPECT_EQ(white.x, 7 * 64 + 63);
  EXPECT_EQ(white.y, 7 * 64 + 63);
}

// True when (x, y) lies in any patch, with each patch half-open: x runs from patch.x up to but not
// including patch.x + w, and y likewise.
bool insideSomePatch(const std::vector<LutPatch>& patches, int x, int y) {
  for (const LutPatch& patch : patches) {
    if (x >= patch.x && x < patch.x + patch.w && y >= patch.y && y < patch.y + patch.h) return true;
  }
  return false;
}

struct PatchRow {
  std::string_view name;
  LutSpec spec;
  // Upper bound on how many patches lutFor may return for this spec.
  std::size_t mostPatches;
};

class LutPatches : public ::testing::TestWithParam<PatchRow> {};

TEST(NearestKeyLutPatches, AreTheWholeCube) {
  // The nearest-key table fills every cell, so lutFor gives a single patch of kLutSize by
  // kLutSize.
  const PatchedLut lut = lutFor({LutKind::voronoi, cyanKeys()});
  EXPECT_EQ(lut.image.pixels, voronoiLut(cyanKeys()).pixels);
  ASSERT_EQ(lut.patches.size(), 1u);
  EXPECT_EQ(lut.patches[0].w, kLutSize);
  EXPECT_EQ(lut.patches[0].h, kLutSize);
}

TEST_P(LutPatches, HoldEverySetCellWithinOneBlueSliceEach) {
  const PatchedLut lut = lutFor(GetParam().spec);
  EXPECT_EQ(lut.image.pixels, sparseLut(GetParam().spec.swops).pixels);
  EXPECT_LE(lut.patches.size(), GetParam().mostPatches);
  for (const LutPatch& patch : lut.patches) {
    // Integer division by 64 must agree for a patch's first and last pixel on each axis, so no
    // patch crosses a tile boundary.
    EXPECT_EQ(patch.x / 64, (patch.x + patch.w - 1) / 64);
    EXPECT_EQ(patch.y / 64, (patch.y + patch.h - 1) / 64);
  }
  // Every opaque cell must fall inside a patch. An empty SwopMap fills no cells, so zero patches
  // pass.
  for (int y = 0; y < kLutSize; ++y) {
    for (int x = 0; x < kLutSize; ++x) {
      if (lut.image.at(x, y).a != 0) {
        ASSERT_TRUE(insideSomePatch(lut.patches, x, y)) << x << ", " << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, LutPatches,
    ::testing::Values(PatchRow{"cyanKeys", {LutKind::sparse, cyanKeys()}, 64},
                      PatchRow{"nothingToSwap", {LutKind::sparse, SwopMap{}}, 0}),
    [](const ::testing::TestParamInfo<PatchRow>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace twinnel::render
