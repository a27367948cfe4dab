/*
 * Works out where the emulated screen sits in the window and draws the menus over it.
 * screenPlacement and pointerScreen give the whole-number scale and offset that drawing and
 * pointer input share. MenuOverlay keeps a menu scene built for one art option and rebuilds it
 * only when the art changes. It shows a dialog again only when the menu layer's layout revision
 * moves on.
 */
#include "host/menu_overlay.h"

#include <algorithm>

#include "app/menus/dialog_colours.h"
#include "app/menus/menu_theme.h"
#include "render/sprites/menu_sprite_classes.h"

namespace twinnel::host {

ScreenPlacement screenPlacement(const render::Upscale& upscale, double devicePixelRatio, PixelSize drawable) {
  // Where the game's picture is shown: its width is a whole number of device pixels per
  // emulated pixel.
  const render::ShownArea area = render::shownArea(upscale, devicePixelRatio, {drawable.width, drawable.height});
  // The scale is the shown width divided by the emulated width: 1280 shown over 320 emulated gives
  // 4. The inner max avoids dividing by zero, and the outer max keeps the scale at least 1 when
  // the area is narrower than the emulated screen.
  return {std::max(1, area.width / std::max(1, upscale.gameEngineScreenSize.x)), area.left, area.top};
}

input::sdl::SdlInputSource::PointerScreen pointerScreen(const ScreenPlacement& placement, double devicePixelRatio) {
  // Dividing device pixels by the ratio gives window pixels. At ratio 2, a left of 100 and a scale
  // of 4 become 50 and 2.
  return {placement.left / devicePixelRatio, placement.top / devicePixelRatio, placement.scale / devicePixelRatio};
}

MenuOverlay::MenuOverlay(render::GlSceneRenderer& renderer, render::TextureStore& textures,
                         const render::BitmapFont& font, render::SpriteSheetManager& sheets)
    : renderer_(renderer), textures_(textures), font_(font), sheets_(sheets) {}

void MenuOverlay::useArt(const render::SpriteOption& option) {
  // The first call always builds, because there is no scene yet. After that, a scene made for this
  // same art is kept as it is.
  if (scene_ && option == art_) return;
  if (!sheets_.hasPictureFor(option)) sheets_.loadImage(option);
  art_ = option;
  theme_ = app::menus::menuThemeFor(option);
  const render::LoadedSheet& sheet = sheets_.originalSpritesheet();
  pictures_ = std::make_unique<app::menus::MenuSpritePictures>(sheet.texture(),
                                                               render::menuSpriteClassesFor(sheet.tables()));
  scene_ = std::make_unique<app::menus::MenuScene>(
      app::menus::MenuSceneResources{textures_, font_, renderer_.solid(), *pictures_});
  // A new scene has shown nothing yet, so forgetting the revision makes the next draw show the
  // current dialog in it.
  shownRevision_.reset();
}

void MenuOverlay::draw(const app::menus::MenuLayer& menus, const render::SpriteOption& option,
                       const ScreenPlacement& placement, PixelSize drawable, double nowMs) {
  const app::menus::DialogLayout* layout = menus.layout();
  if (layout == nullptr) {
    // Hide only what was shown; before any scene or dialog exists there is nothing to hide.
    if (scene_ && shownRevision_) scene_->hide();
    shownRevision_.reset();
    return;
  }
  useArt(option);
  // The revision changes only when the menus lay the dialog out again. Only then is the picture
  // rebuilt, using a palette from the dialog's look, the art's theme and whether it is the only
  // menu.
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
