/*
 * Draws small scenes through GlSceneRenderer with filters attached to nodes, then reads the pixels
 * back and compares them as one letter per pixel. It covers outlines, one-colour silhouettes,
 * chained filters, alpha, masks around filtered nodes, drawing to the screen, and backdrop-reading
 * shaders. The fixture makes the GL context before its renderer exists. squareIn puts a red square
 * at (2, 2) that each test then filters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/effects/effect_filters.h"
#include "render/gl/gl_scene_renderer.h"
#include "render/scene/shapes.h"
#include "render_gl/gl_context.h"

namespace twinnel::render {
namespace {

// Made before the fixture's renderer, which needs the context.
struct FilterTestContext {
  // A base class is built before any member, so the context exists before the member renderer is
  // constructed.
  FilterTestContext() { ensureGlContext(); }
};

class GlFilters : public ::testing::Test, FilterTestContext {
 protected:

  // A node holding a red `size` square at (2, 2).
  SceneNode& squareIn(SceneNode& root, float size = 2) {
    // The holder carries the filters and the position. The square is its child, so a filter
    // applies to the whole subtree drawn under it.
    SceneNode& holder = root.emplaceChild<SceneNode>("filtered");
    holder.position = {2, 2};
    holder.emplaceChild<RectangleShape>(renderer.solid(), size, size, 0xff0000);
    return holder;
  }

  // Each pixel of a row as one letter: r red, g green, b blue, k black, w white, . transparent,
  // ? anything else.
  static std::string rowOf(const RgbaImage& image, int y) {
    std::string row;
    for (int x = 0; x < image.width; ++x) {
      const Rgba pixel = image.at(x, y);
      // Alpha is checked first, so a transparent pixel reads '.' whatever its colour channels
      // hold.
      if (pixel.a == 0) row += '.';
      else if (pixel == Rgba{255, 0, 0, 255}) row += 'r';
      else if (pixel == Rgba{0, 255, 0, 255}) row += 'g';
      else if (pixel == Rgba{0, 0, 255, 255}) row += 'b';
      else if (pixel == Rgba{0, 0, 0, 255}) row += 'k';
      else if (pixel == Rgba{255, 255, 255, 255}) row += 'w';
      else row += '?';
    }
    return row;
  }
  static std::vector<std::string> rowsOf(const RgbaImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height; ++y) rows.push_back(rowOf(image, y));
    return rows;
  }

  GlSceneRenderer renderer;
};

// The square covers pixels 2..3. The ring adds pixels 1 and 4 beside it but leaves the diagonal
// corners empty, so the outline only spreads sideways and up and down.
TEST_F(GlFilters, OutlineRingsTheOpaquePixelsOneGamePixelWide) {
  SceneNode root;
  const Filter outline = outlineFilter(0x0000ff);
  squareIn(root).filters = {&outline};
  EXPECT_EQ(rowsOf(readTexturePixels(renderer.renderToTexture(root, 6, 6, {0, 0}))),
            (std::vector<std::string>{"......", "..bb..", ".brrb.", ".brrb.", "..bb..", "......"}));
}

// The root scale doubles both the square's position and its size: 2 * 2 = 4, and 1 * 2 = 2 pixels
// wide. The outline also doubles to two pixels, so row 2 is covered above the square but row 1 is
// not.
TEST_F(GlFilters, OutlineWidthFollowsTheScaleOnScreen) {
  SceneNode root;
  root.scale = {2, 2};
  const Filter outline = outlineFilter(0x0000ff);
  SceneNode& square = squareIn(root, 1);
  square.filters = {&outline};
  square.position = {2, 2};
  // The square covers target pixels 4..5; two pixels of outline on each side.
  const RgbaImage image = readTexturePixels(renderer.renderToTexture(root, 10, 10, {0, 0}));
  EXPECT_EQ(rowOf(image, 4), "..bbrrbb..");
  EXPECT_EQ(rowOf(image, 2), "....bb....");
  EXPECT_EQ(rowOf(image, 1), "..........");
}

// The filters run in list order. Green turns the red square green first, then the white outline is
// drawn around that silhouette.
TEST_F(GlFilters, OneColourMakesASilhouetteAndFiltersChainInOrder) {
  SceneNode root;
  const Filter green = oneColourFilter(0x00ff00);
  const Filter outline = outlineFilter(0xffffff);
  squareIn(root).filters = {&green, &outline};
  EXPECT_EQ(rowsOf(readTexturePixels(renderer.renderToTexture(root, 6, 6, {0, 0}))),
            (std::vector<std::string>{"......", "..ww..", ".wggw.", ".wggw.", "..ww..", "......"}));
}

// The child square sits at holder x + 1, so it covers pixels 3..4 and overlaps the first square at
// x = 3. The alpha is 255 * 0.5, about 128. Equal alpha at 2, 3 and 4 shows the subtree is
// flattened first and faded once.
TEST_F(GlFilters, AlphaFilterFadesTheWholeDrawingOnce) {
  SceneNode root;
  const Filter faded = alphaFilter(0.5f);
  SceneNode& square = squareIn(root);
  square.filters = {&faded};
  // Two overlapping squares fade as one picture: the overlap is no darker.
  square.emplaceChild<RectangleShape>(renderer.solid(), 2.0f, 2.0f, 0xff0000).position = {1, 0};
  const RgbaImage image = readTexturePixels(renderer.renderToTexture(root, 6, 6, {0, 0}));
  EXPECT_NEAR(image.at(2, 2).a, 128, 1);
  EXPECT_EQ(image.at(3, 2).a, image.at(2, 2).a);
  EXPECT_EQ(image.at(4, 2).a, image.at(2, 2).a);
}

// The invisible 3 x 6 rectangle clips everything under "masked" to x < 3, and that includes the
// outline drawn by a filter. "inner" has nothing to draw, so its green filter leaves the red
// pixels red.
TEST_F(GlFilters, FilteredNodesKeepTheEnclosingMaskAndNest) {
  SceneNode root;
  SceneNode& maskShape = root.emplaceChild<RectangleShape>(renderer.solid(), 3.0f, 6.0f, 0xffffff);
  maskShape.visible = false;
  SceneNode& masked = root.emplaceChild<SceneNode>("masked");
  masked.mask = &maskShape;
  const Filter outline = outlineFilter(0x0000ff);
  const Filter green = oneColourFilter(0x00ff00);
  SceneNode& square = squareIn(masked);
  square.filters = {&outline};
  square.emplaceChild<SceneNode>("inner").filters = {&green};
  // The outline shows only left of x = 3, and the inner filter changed nothing it did not draw.
  EXPECT_EQ(rowsOf(readTexturePixels(renderer.renderToTexture(root, 6, 6, {0, 0}))),
            (std::vector<std::string>{"......", "..b...", ".br...", ".br...", "..b...", "......"}));
}

// Same layout as the texture case, but cleared to black. The outline must land at the same window
// pixels, which also checks the screen is read back top row first.
TEST_F(GlFilters, FiltersOnScreenLandWhereTheSubtreeDraws) {
  SceneNode root;
  const Filter outline = outlineFilter(0x0000ff);
  squareIn(root).filters = {&outline};
  renderer.renderToScreen(root, 6, 6, 0x000000);
  EXPECT_EQ(rowsOf(readScreenPixels(6, 6)),
            (std::vector<std::string>{"kkkkkk", "kkbbkk", "kbrrbk", "kbrrbk", "kkbbkk", "kkkkkk"}));
}

// Paints the backdrop's inverse wherever the subtree covers.
const FilterShader kInvertBackdrop{"invert-backdrop", R"(
vec4 filtered() {
  vec4 own = sourceAt(vec2(0.0));
  vec4 beneath = backdropAt(vec2(0.0));
  return vec4(vec3(1.0) - beneath.rgb, 1.0) * own.a;
}
)",
                                   true};

// The green 3 x 6 rectangle covers x 0..2. At (2, 2) the shader inverts green to (255, 0, 255). At
// (3, 3) there is only clear beneath. A texture clears to transparent black, which inverts to
// white. The screen clears to white, which inverts to black.
TEST_F(GlFilters, BackdropFiltersSeeWhatIsDrawnBeneath) {
  const Filter invert{&kInvertBackdrop};
  for (const bool onScreen : {false, true}) {
    SCOPED_TRACE(onScreen ? "on screen" : "in a texture");
    SceneNode root;
    root.emplaceChild<RectangleShape>(renderer.solid(), 3.0f, 6.0f, 0x00ff00);
    SceneNode& square = squareIn(root);
    square.filters = {&invert};
    RgbaImage image(1, 1);
    if (onScreen) {
      renderer.renderToScreen(root, 6, 6, 0xffffff);
      image = readScreenPixels(6, 6);
    } else {
      image = readTexturePixels(renderer.renderToTexture(root, 6, 6, {0, 0}));
    }
    EXPECT_EQ(image.at(2, 2), (Rgba{255, 0, 255, 255}));  // over green
    const Rgba overClear = onScreen ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
    EXPECT_EQ(image.at(3, 3), overClear);
  }
}

}  // namespace
}  // namespace twinnel::render
