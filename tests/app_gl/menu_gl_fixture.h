#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/markdown/menu_sprite_sizes.h"
#include "app/menus/dialog_catalogue.h"
#include "app/menus/dialog_layout.h"
#include "app/menus/menu_navigation.h"
#include "app/menus/menu_scene.h"
#include "app/menus/menu_sprite_pictures.h"
#include "render/gl/gl_render_target.h"
#include "render/gl/gl_scene_renderer.h"
#include "render/gl/gl_texture_store.h"
#include "render/sprites/menu_sprite_classes.h"
#include "render/sprites/sprite_option.h"
#include "render/sprites/sprite_sheet_manager.h"
#include "render/text/game_font_fixture.h"
#include "render_gl/gl_context.h"

// Dialogs drawn with the GL backend as the menu layer draws them: the sheets as the build paints
// them, the game font, and one scene per test.

namespace twinnel::app::menus {

// A stack entry as a menu opens: no focus yet.
inline MenuEntry openedEntry(std::string menuId, nlohmann::json menuParam = nlohmann::json::object()) {
  return {std::move(menuId), false, std::move(menuParam), std::nullopt};
}

// The picture of both painted sheets: Korvel's for the Korvel options, Mirel's for Mirel.
class PaintedSheetFiles final : public render::SpriteImageFiles {
 public:
  render::SpriteImageFile fileFor(std::string_view optionName) override {
    const std::string path = optionName == render::kMirelOptionName ? TWINNEL_MIREL_SHEET : TWINNEL_KORVEL_SHEET;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("the painted sheet is missing at " + path);
    return {path, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, "image/webp",
            std::nullopt};
  }
};

// One option's sheet as loaded, with what menus read from it.
struct MenuSheet {
  MenuSheet(PaintedSheetFiles& files, render::TextureStore& textures, const render::SpriteOption& option)
      : manager(files, textures) {
    manager.loadImage(option);
    const render::LoadedSheet& sheet = manager.originalSpritesheet();
    sizes = std::make_unique<markdown::MenuSpriteSizes>(sheet.tables());
    pictures = std::make_unique<MenuSpritePictures>(sheet.texture(), render::menuSpriteClassesFor(sheet.tables()));
  }

  markdown::SpriteSizeLookup sizeLookup() const {
    return [this](std::string_view className) { return sizes->find(className); };
  }

  render::SpriteSheetManager manager;
  std::unique_ptr<markdown::MenuSpriteSizes> sizes;
  std::unique_ptr<MenuSpritePictures> pictures;
};

// The GL machinery every dialog test draws with, made once: loading the sheets is the slow part.
struct MenuGl {
  // Before anything of GL is made.
  struct Context {
    Context() { render::ensureGlContext(); }
  } context;
  render::GlSceneRenderer renderer;
  render::GlTextureStore textures;
  PaintedSheetFiles files;
  MenuSheet korvel{files, textures, {"Korvel", false}};
  MenuSheet mirel{files, textures, {std::string(render::kMirelOptionName), false}};
  render::GlRenderTarget target;

  const MenuSheet& sheetFor(MenuTheme theme) const { return theme == MenuTheme::mirel ? mirel : korvel; }

  // The dialog of the stack's top, laid out on a screen `width` × `height` emulated pixels with
  // its initial focus, as a dialog opens.
  DialogLayout layOut(const Dialog& dialog, MenuTheme theme, int width, int height) const {
    const markdown::SpriteSizeLookup sizes = sheetFor(theme).sizeLookup();
    LayoutInput input{render::testGameFont(), sizes, width, height};
    const DialogLayout unfocussed = layoutDialog(dialog, input);
    input.focussedItemId = unfocussed.items[initialFocus(unfocussed)].id;
    return layoutDialog(dialog, input);
  }

  MenuScene sceneFor(MenuTheme theme) {
    return MenuScene({textures, render::testGameFont(), renderer.solid(), *sheetFor(theme).pictures});
  }
};

}  // namespace twinnel::app::menus
