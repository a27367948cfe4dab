/*
 * Checks how the GL menu scene behaves from frame to frame. Later frames must not allocate,
 * scrolling must leave the title bar's pixels alone, and the menu leaders must be glyphs of the
 * game font. One MenuGl is shared by the suite and gives the sheets, renderer and render target.
 * Each test runs the same steps in order: lay the dialog out, make a scene for the theme, show the
 * layout with its palette, then update.
 */
#include <gtest/gtest.h>

#include <memory>

#include "allocation_counter.h"
#include "app/menus/menu_item.h"
#include "app_gl/menu_gl_fixture.h"
#include "render/text/utf8_code_points.h"

namespace twinnel::app::menus {
namespace {

// Scene pixels are twice the emulated ones. Layouts get 512/2 × 384/2 = 256 × 192, while updates
// and the target use the full 512 × 384.
constexpr int kSceneScale = 2;
constexpr int kSceneWidth = 512;
constexpr int kSceneHeight = 384;

class MenuSceneTest : public ::testing::Test {
 protected:
  // Made once for every test in the suite because loading the sheets is slow, so all tests draw
  // into the same target and renderer.
  static void SetUpTestSuite() { gl = std::make_unique<MenuGl>(); }
  static void TearDownTestSuite() { gl.reset(); }

  static std::unique_ptr<MenuGl> gl;
};

std::unique_ptr<MenuGl> MenuSceneTest::gl;

Dialog topDialog(MenuStack stack, const MenuContext& context = {}) { return dialogFor(stack, context); }

TEST_F(MenuSceneTest, MovesFramesOnWithoutAllocating) {
  MenuContext context;
  context.gameRunning = true;
  // Animated sprites in the list, and the loading stripes around a crash report.
  for (const Dialog& dialog : {topDialog({openedEntry("whichGame")}), topDialog({openedEntry("errorCaught")}, context)}) {
    const DialogLayout layout = gl->layOut(dialog, MenuTheme::colourised, kSceneWidth / 2, kSceneHeight / 2);
    MenuScene scene = gl->sceneFor(MenuTheme::colourised);
    scene.show(layout, dialogPalette(dialog.look, MenuTheme::colourised), MenuTheme::colourised);
    // The first update runs before the allocation count is read, so whatever the scene allocates
    // on its first frame is not counted.
    scene.update({0, 0, kSceneScale, kSceneWidth, kSceneHeight});
    const long before = testAllocationsMade.load();
    // Each frame moves the scroll on by 0.25 and the time by 16.7 ms. By frame 120 they reach 30
    // and 2004, and the count must not rise once in all that.
    for (int frame = 1; frame <= 120; ++frame) {
      scene.update({frame * 0.25, frame * 16.7, kSceneScale, kSceneWidth, kSceneHeight});
    }
    // The menu id names which of the two dialogs allocated.
    EXPECT_EQ(testAllocationsMade.load() - before, 0) << dialog.menuId;
  }
}

// The title bar stays put over the list scrolling under it, which shows only in its own area.
TEST_F(MenuSceneTest, KeepsTheTitleBarOverScrolledItems) {
  const Dialog dialog = topDialog({openedEntry("whichGame"), openedEntry("mainMenu")});
  const DialogLayout layout = gl->layOut(dialog, MenuTheme::uncolourised, kSceneWidth / 2, kSceneHeight / 2);
  MenuScene scene = gl->sceneFor(MenuTheme::uncolourised);
  scene.show(layout, dialogPalette(dialog.look, MenuTheme::uncolourised), MenuTheme::uncolourised);
  gl->target.resize(kSceneWidth, kSceneHeight);
  // Both pictures go through the shared target, and each is read back before the next render
  // overwrites it.
  const auto drawnAt = [&](double scroll) {
    gl->renderer.renderToTarget(scene.update({scroll, 0, kSceneScale, kSceneWidth, kSceneHeight}), gl->target, 0);
    return render::readTexturePixels(gl->target.texture());
  };
  const render::RgbaImage still = drawnAt(0);
  // Scrolling by the header's own height moves the list a whole title bar's height, so items must
  // pass under it.
  const render::RgbaImage scrolled = drawnAt(layout.header.height);
  int changed = 0;
  int changedBelow = 0;
  for (int y = 0; y < kSceneHeight; ++y) {
    for (int x = 0; x < kSceneWidth; ++x) {
      if (still.at(x, y) == scrolled.at(x, y)) continue;
      // The header's bottom is in emulated pixels and the image is in target pixels. A bottom of
      // 20 therefore covers rows 0 to 39.
      if (y < layout.header.bottom() * kSceneScale) {
        ++changed;
      } else {
        ++changedBelow;
      }
    }
  }
  // A changed pixel inside the bar fails the test. If nothing below it changed, the scroll had no
  // effect and the test fails too.
  EXPECT_EQ(changed, 0);
  EXPECT_GT(changedBelow, 0);
}

TEST(MenuLeaders, AreGlyphsOfTheGameFont) {
  for (const std::string_view leader : {kLeaderGlyph, kFocussedLeaderGlyph, kBackLeaderGlyph}) {
    render::forEachCodePoint(leader, [](char32_t character) {
      // Printed as a hex code point so the missing glyph can be found in the font.
      EXPECT_TRUE(render::testGameFont().hasGlyph(character)) << "U+" << std::hex << static_cast<unsigned>(character);
    });
  }
}

}  // namespace
}  // namespace twinnel::app::menus
