#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/game_window.h"
#include "host/menu_overlay.h"
#include "render/colour/sheet_groups.h"
#include "render/gl/gl_render_target.h"
#include "render/gl/gl_scene_baker.h"
#include "render/gl/gl_scene_renderer.h"
#include "render/gl/gl_sheet_recolourer.h"
#include "render/gl/gl_texture_store.h"
#include "render/room/room_view.h"
#include "render/screen/upscale.h"
#include "render/sprites/sprite_sheet_manager.h"
#include "render/appearance/settings_lookup.h"
#include "render/text/bitmap_font.h"
#include "sim/loop/game_api.h"
#include "world/asset_source.h"

namespace twinnel::host {

// Draws the running game into the window: the current room in its colours, centred on the
// emulated screen, drawn offscreen at the engine upscale and shown at the rest of the scale.
// Needs the window's GL context current for its whole life.
class GameView {
 public:
  // In-store switches show the settings as `settings` reads them.
  GameView(const world::AssetSource& assets, const render::SettingsLookup& settings,
           const render::SpriteOption& option = render::defaultSpriteOption());
  ~GameView();
  GameView(const GameView&) = delete;
  GameView& operator=(const GameView&) = delete;

  // With no game, the backdrop alone. `drawable` is the window's size in device pixels.
  void draw(const sim::GameApi* game, const world::GameInPlay& gameInPlay, const render::Upscale& upscale,
            double devicePixelRatio, PixelSize drawable, double elapsedMs);

  // The player's choice of art; the next frame draws with it, the sheet recoloured once.
  void chooseOption(const render::SpriteOption& option) { option_ = option; }
  // Behind a menu (but the death menu) the game shows two-tone where the art has that form,
  // else greyed; play's pictures stand still.
  void showPaused(bool paused) { paused_ = paused; }

  // The menus over what `draw` showed; call after it, before the window is presented.
  void drawMenus(const app::menus::MenuLayer& menus, const ScreenPlacement& placement, PixelSize drawable,
                 double nowMs) {
    menus_.draw(menus, option_, placement, drawable, nowMs);
  }

  int lastDrawCalls() const { return renderer_.lastDrawCalls(); }

 private:
  // Recolours the sheet for the room and makes its view, when the room or its look changed.
  void showRoom(const sim::GameApi& game, const world::GameInPlay& gameInPlay, const world::LiveRoom& room,
                const world::Xy& angle, const render::SpriteOption& option);

  render::GlSceneRenderer renderer_;
  render::GlRenderTarget screen_;  // the emulated screen at the engine upscale
  // Floors are drawn once into a texture at one device pixel per emulated pixel, so their
  // slanted edges step by whole emulated pixels when the screen is scaled.
  render::GlSceneBaker baker_{renderer_};
  render::BitmapFont font_;
  render::GlTextureStore textures_;  // outlives the room view's texts and the sheets
  render::GlSheetRecolourer recolourer_;
  std::unique_ptr<render::SpriteImageFiles> files_;
  render::SpriteSheetManager sheets_;
  render::SpriteOption option_;
  MenuOverlay menus_{renderer_, textures_, font_, sheets_};
  bool paused_ = false;
  std::vector<std::uint32_t> floatingTextGradient_;  // the room view's texts fade through it
  render::RoomHueLookup roomHues_;                    // the room view's door frames read it
  std::unique_ptr<render::RoomView> roomView_;
  render::SceneNode noRoom_;  // drawn while the character is between rooms
  const render::SettingsLookup& settings_;
  const world::LiveRoom* shownRoom_ = nullptr;
};

}  // namespace twinnel::host
