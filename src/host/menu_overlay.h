#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/menus/menu_layer.h"
#include "app/menus/menu_scene.h"
#include "app/menus/menu_sprite_pictures.h"
#include "host/pixel_size.h"
#include "input/sdl/sdl_input_source.h"
#include "render/gl/gl_scene_renderer.h"
#include "render/screen/upscale.h"
#include "render/sprites/sprite_sheet_manager.h"
#include "render/text/bitmap_font.h"

namespace twinnel::host {

// Where the emulated screen lies in a window of `drawable` device pixels at `upscale`, and how
// many device pixels each emulated pixel takes: the menus and the pointer both place by it.
struct ScreenPlacement {
  int scale = 1;  // device pixels per emulated pixel, whole
  int left = 0;   // device pixels
  int top = 0;
};
ScreenPlacement screenPlacement(const render::Upscale& upscale, double devicePixelRatio, PixelSize drawable);

// The same in the window's own pixels, for pointer events.
input::sdl::SdlInputSource::PointerScreen pointerScreen(const ScreenPlacement& placement, double devicePixelRatio);

// The menus drawn over the game, at the game screen's whole-number scale. A dialog's picture
// is made again only when the menus lay it out again or the art changes.
class MenuOverlay {
 public:
  MenuOverlay(render::GlSceneRenderer& renderer, render::TextureStore& textures, const render::BitmapFont& font,
              render::SpriteSheetManager& sheets);

  void draw(const app::menus::MenuLayer& menus, const render::SpriteOption& option, const ScreenPlacement& placement,
            PixelSize drawable, double nowMs);

 private:
  void useArt(const render::SpriteOption& option);

  render::GlSceneRenderer& renderer_;
  render::TextureStore& textures_;
  const render::BitmapFont& font_;
  render::SpriteSheetManager& sheets_;
  render::SpriteOption art_;  // the art the scene was made for
  app::menus::MenuTheme theme_ = app::menus::MenuTheme::colourised;
  std::unique_ptr<app::menus::MenuSpritePictures> pictures_;
  std::unique_ptr<app::menus::MenuScene> scene_;
  std::optional<std::uint64_t> shownRevision_;
};

}  // namespace twinnel::host
