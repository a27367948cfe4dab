#include "render/gl/gl_sheet_recolourer.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "render/colour/colour_lut.h"
#include "render/colour/palettes.h"
#include "render_gl/gl_context.h"

namespace twinnel::render {
namespace {

class GlSheetRecolouring : public ::testing::Test {
 protected:
  void SetUp() override { ensureGlContext(); }
};

RgbaImage pixelsOf(const TextureRef& texture) {
  RgbaImage image(texture.width, texture.height);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

constexpr Rgba kKeyLight = rgbHex(0x3FDB8B);
constexpr Rgba kKeyDark = rgbHex(0x2EA17C);
constexpr Rgba kGrey = rgbHex(0x7C6E6C);
constexpr Rgba kTranslucentKey{0x3F, 0xDB, 0x8B, 128};

// A 4 x 2 sheet: the top row key colours, a grey and a translucent key colour; the bottom row
// the light key at half brightness, then black, a dark red and transparency.
RgbaImage smallSheet() {
  RgbaImage sheet(4, 2);
  const std::array<Rgba, 8> pixels{kKeyLight, kKeyDark, kGrey, kTranslucentKey, darkened(kKeyLight, 0.5),
                                   rgbHex(0x000000), rgbHex(0x864E39), Rgba{}};
  for (int index = 0; index < 8; ++index) sheet.set(index % 4, index / 4, pixels[static_cast<std::size_t>(index)]);
  return sheet;
}

SwopMap cyanKeySwops() {
  SwopMap swops;
  swops.set(kKeyLight, rgbHex(0x5CD2DA));
  swops.set(kKeyDark, rgbHex(0x175E5D));
  return swops;
}

TEST_F(GlSheetRecolouring, DrawsEachRectangleThroughItsTablesExactlyAsTheTablesSay) {
  const GlTexture loaded(smallSheet());
  RoomSheetPlan plan;
  plan.width = 16;
  plan.height = 8;
  plan.luts = {{LutKind::sparse, cyanKeySwops()}};
  // The top row recoloured at (2, 2), the whole sheet copied plain at (8, 2).
  plan.groups = {{SheetGroup::ambient, {0}, AlphaHardening::none, {{0, 0, 2, 2, 4, 1}}},
                 {SheetGroup::plain, {}, AlphaHardening::none, {{0, 0, 8, 2, 4, 2}}}};
  GlSheetRecolourer recolourer;
  const RgbaImage drawn = pixelsOf(recolourer.draw(loaded.ref(), plan));
  const RgbaImage lut = sparseLut(cyanKeySwops());
  const RgbaImage source = smallSheet();
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(drawn.at(2 + x, 2), lookUp(lut, source.at(x, 0))) << x;
    EXPECT_EQ(drawn.at(8 + x, 2), source.at(x, 0)) << x;
    EXPECT_EQ(drawn.at(8 + x, 3), source.at(x, 1)) << x;
  }
  EXPECT_EQ(drawn.at(2, 2), rgbHex(0x5CD2DA));
  EXPECT_EQ(drawn.at(3, 2), rgbHex(0x175E5D));
  EXPECT_EQ(drawn.at(4, 2), kGrey);
  EXPECT_EQ(drawn.at(5, 2), kTranslucentKey);
  EXPECT_EQ(drawn.at(2, 3), (Rgba{}));  // outside every rectangle: cleared
}

TEST_F(GlSheetRecolouring, ChainsTablesInOrderAndHardensTwoToneShadows) {
  const GlTexture loaded(smallSheet());
  SwopMap twoTone;
  twoTone.set(rgbHex(0x000000), rgbHex(0x000000));
  twoTone.set(rgbHex(0x864E39), rgbHex(0xFFFFFF));
  SwopMap lightToBlack;
  lightToBlack.set(kKeyLight, rgbHex(0x000000));
  RoomSheetPlan plan;
  plan.width = 8;
  plan.height = 4;
  plan.luts = {{LutKind::sparse, lightToBlack}, {LutKind::voronoi, twoTone}};
  plan.groups = {{SheetGroup::ambient, {0, 1}, AlphaHardening::binariseAlpha, {{0, 0, 0, 0, 4, 2}}}};
  GlSheetRecolourer recolourer;
  const RgbaImage drawn = pixelsOf(recolourer.draw(loaded.ref(), plan));
  EXPECT_EQ(drawn.at(0, 0), rgbHex(0x000000));  // to black first, then black stays black
  EXPECT_EQ(drawn.at(2, 0), rgbHex(0xFFFFFF));  // grey is nearer the red shadow than black
  EXPECT_EQ(drawn.at(3, 0), (Rgba{0x3F, 0xDB, 0x8B, 255}));  // translucent: colours kept, alpha hardened
  EXPECT_EQ(drawn.at(3, 1), (Rgba{}));
}

}  // namespace
}  // namespace twinnel::render
