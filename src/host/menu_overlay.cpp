#include "host/menu_overlay.h"

#include <cmath>

#include "app/menus/dialog_colours.h"
#include "app/menus/menu_theme.h"
#include "render/sprites/menu_sprite_classes.h"

namespace twinnel::host {

ScreenPlacement screenPlacement(const render::Upscale& upscale, double devicePixelRatio, PixelSize drawable) {
  ScreenPlacement placement;
  placement.scale = std::max(1, static_cast<int>(std::lround(render::totalUpscale(upscale) * devicePixelRatio)));
  // Centred as the game's picture is, on whole device pixels.
  placement.left = (drawable.width - upscale.gameEngineScreenSize.x * placement.scale) / 2;
  placement.top = (drawable.height - upscale.gameEngineScreenSize.y * placement.scale) / 2;
  return placement;
}

input::sdl::SdlInputSource::PointerScreen pointerScreen(const ScreenPlacement& placement, double devicePixelRatio) {
  return {placement.left / devicePixelRatio, placement.top / devicePixelRatio, placement.scale / devicePixelRatio};
}

MenuOverlay::MenuOverlay(render::GlSceneRenderer& renderer, render::TextureStore& textures,
                         const render::BitmapFont& font, render::SpriteSheetManager& sheets)
    : renderer_(renderer), textures_(textures), font_(font), sheets_(sheets) {}

void MenuOverlay::useArt(const render::SpriteOption& option) {
  if (!sheets_.hasPictureFor(option)) sheets_.loadImage(option);
  theme_ = app::menus::menuThemeFor(option);
  const render::LoadedSheet& sheet = sheets_.originalSpritesheet();
  const std::string artName = option.name + (option.uncolourised ? "/uncolourised" : "");
  if (scene_ && artName == artName_) return;
  artName_ = artName;
  pictures_ = std::make_unique<app::menus::MenuSpritePictures>(sheet.texture(),
                                                               render::menuSpriteClassesFor(sheet.tables()));
  scene_ = std::make_unique<app::menus::MenuScene>(
      app::menus::MenuSceneResources{textures_, font_, renderer_.solid(), *pictures_});
  shownRevision_.reset();
}

void MenuOverlay::draw(const app::menus::MenuLayer& menus, const render::SpriteOption& option,
                       const ScreenPlacement& placement, PixelSize drawable, double nowMs) {
  const app::menus::DialogLayout* layout = menus.layout();
  if (layout == nullptr) {
    if (scene_ && shownRevision_) scene_->hide();
    shownRevision_.reset();
    return;
  }
  useArt(option);
  if (shownRevision_ != menus.layoutRevision()) {
    const app::menus::Dialog& dialog = *menus.dialog();
    scene_->show(*layout, app::menus::dialogPalette(dialog.look, theme_, dialog.onlyMenu), theme_);
    shownRevision_ = menus.layoutRevision();
  }
  const render::SceneNode& root =
      scene_->update({menus.scroll(), nowMs, placement.scale, drawable.width, drawable.height});
  renderer_.renderOverScreen(root, drawable.width, drawable.height);
}

}  // namespace twinnel::host
