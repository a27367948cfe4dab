/*
 * Draws each listed dialog in every theme through the shared MenuGl and compares it with a
 * reviewed picture found by name. A DialogPicture pairs a reference name with functions that build
 * its menu stack and context. ThemedPicture adds a theme and makes the full reference name. The
 * instantiation crosses seven dialogs with three themes, giving 21 cases. Each case lays out,
 * shows, updates once at a fixed time, renders over the backdrop, then makes the pixels opaque
 * before comparing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "app_gl/menu_gl_fixture.h"
#include "render_gl/reference_picture.h"

// The dialogs a player meets first, each in the three themes, drawn at twice the emulated pixel
// on a 512 × 384 window and compared with reviewed pictures.

namespace twinnel::app::menus {
namespace {

constexpr int kWindowWidth = 512;
constexpr int kWindowHeight = 384;
// Layouts get the window divided by this: 256 × 192 emulated pixels.
constexpr int kScale = 2;
// The dark backdrop the game draws around a room, showing through dialogs without a border.
constexpr std::uint32_t kBackdrop = 0x120f1f;
// A moment of the loading stripes, in their first pair of colours.
constexpr double kStripesMs = 1250;

// A running game where the host can also exit.
MenuContext gameRunningContext() {
  MenuContext context;
  context.gameRunning = true;
  context.host.canExit = true;
  return context;
}

// No game running; only exiting is offered by the host.
MenuContext noGameContext() {
  MenuContext context;
  context.host.canExit = true;
  return context;
}

// Builds on the running game and adds the key labels the hold dialog shows.
MenuContext pausedContext() {
  MenuContext context = gameRunningContext();
  context.host.holdKeyLabels = {"P"};
  context.host.mapKeyLabels = {"M", "Tab"};
  return context;
}

// A page as a scroll in a room opens it, from the manual's own text.
MenuContext readingContext() {
  MenuContext context = gameRunningContext();
  // Reads assets/manual/<name>.md relative to the test data. A missing file gives nullopt instead
  // of throwing.
  context.host.readManualPage = [](std::string_view name) -> std::optional<std::string> {
    std::ifstream file(std::string(TWINNEL_TEST_DATA "/../../assets/manual/") + std::string(name) + ".md");
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  };
  return context;
}

MenuStack crashStack() {
  // One error with a message and a stack, passed as the errorCaught entry's parameter.
  const nlohmann::json errors = nlohmann::json::array(
      {{{"message", "cannot read room \"blacktooth1\": a door leads nowhere"}, {"stack", "at buildRoom\nat gameMain"}}});
  return {openedEntry("errorCaught", errors)};
}

MenuStack stackOf(std::string menuId) { return {openedEntry(std::move(menuId))}; }

// A dialog picture: the reference's name (without the theme), the stack and what is around it.
struct DialogPicture {
  std::string_view name;
  // Functions rather than values, so every case builds its own fresh stack and context.
  std::function<MenuStack()> stack;
  std::function<MenuContext()> context;
};

const DialogPicture kMainMenuNoGame{"main-menu", [] { return stackOf("mainMenu"); }, noGameContext};
const DialogPicture kMainMenuInGame{"main-menu-in-game", [] { return stackOf("mainMenu"); }, gameRunningContext};
const DialogPicture kWhichGame{"which-game",
                               [] { return MenuStack{openedEntry("whichGame"), openedEntry("mainMenu")}; },
                               noGameContext};
const DialogPicture kAbout{"about", [] { return MenuStack{openedEntry("about"), openedEntry("mainMenu")}; },
                           noGameContext};
const DialogPicture kPaused{"paused", [] { return stackOf("hold"); }, pausedContext};
const DialogPicture kError{"error", crashStack, gameRunningContext};
const DialogPicture kScrollPage{"scroll-page", [] { return stackOf("markdown/springs"); }, readingContext};

struct ThemedPicture {
  const DialogPicture* dialog;
  MenuTheme theme;

  std::string name() const {
    // Indexed by the theme's integer value, so this order must follow MenuTheme's enumerators.
    // With index 1, "main-menu" becomes "menu-main-menu-speccy".
    static constexpr std::string_view kThemeNames[] = {"korvel", "speccy", "mirel"};
    return "menu-" + std::string(dialog->name) + "-" + std::string(kThemeNames[static_cast<int>(theme)]);
  }
};

// Lets gtest print a parameter by its reference name when a case fails.
std::ostream& operator<<(std::ostream& out, const ThemedPicture& picture) { return out << picture.name(); }

class MenuScreenshot : public ::testing::TestWithParam<ThemedPicture> {
 protected:
  static void SetUpTestSuite() { gl = std::make_unique<MenuGl>(); }
  static void TearDownTestSuite() { gl.reset(); }

  static std::unique_ptr<MenuGl> gl;
};

std::unique_ptr<MenuGl> MenuScreenshot::gl;

// Sets every fourth byte from index 3 to 255, so only colour is compared whatever alpha the
// renderer leaves.
render::RgbaImage opaque(render::RgbaImage picture) {
  for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
  return picture;
}

TEST_P(MenuScreenshot, LooksAsReviewed) {
  const ThemedPicture& picture = GetParam();
  const Dialog dialog = dialogFor(picture.dialog->stack(), picture.dialog->context());
  const DialogLayout layout = gl->layOut(dialog, picture.theme, kWindowWidth / kScale, kWindowHeight / kScale);
  MenuScene scene = gl->sceneFor(picture.theme);
  // Unlike the scene test, the palette here also gets whether this is the only menu.
  scene.show(layout, dialogPalette(dialog.look, picture.theme, dialog.onlyMenu), picture.theme);
  // No scroll, at the stripes' fixed moment, so the loading stripes look the same on every run.
  const render::SceneNode& root = scene.update({0, kStripesMs, kScale, kWindowWidth, kWindowHeight});
  // The shared target may still have the size of another suite's test, so it is resized before
  // each render.
  gl->target.resize(kWindowWidth, kWindowHeight);
  // The backdrop is drawn around the scene and shows through dialogs without a border.
  gl->renderer.renderToTarget(root, gl->target, kBackdrop);
  render::expectLooksAsReviewed(opaque(render::readTexturePixels(gl->target.texture())), picture.name());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, MenuScreenshot,
    ::testing::ValuesIn([] {
      std::vector<ThemedPicture> pictures;
      // Seven dialogs × three themes gives 21 cases.
      for (const DialogPicture* dialog : {&kMainMenuNoGame, &kMainMenuInGame, &kWhichGame, &kAbout, &kPaused, &kError,
                                         &kScrollPage}) {
        for (const MenuTheme theme : {MenuTheme::colourised, MenuTheme::uncolourised, MenuTheme::mirel}) {
          pictures.push_back({dialog, theme});
        }
      }
      return pictures;
    }()),
    [](const ::testing::TestParamInfo<ThemedPicture>& shown) {
      // gtest names may hold only letters, digits and underscores, so "menu-about-mirel" becomes
      // "menu_about_mirel".
      std::string name = shown.param.name();
      for (char& c : name) {
        if (c == '-') c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace twinnel::app::menus
