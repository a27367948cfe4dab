#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/game_window.h"
#include "render/colour/sheet_groups.h"
#include "render/gl/gl_scene_renderer.h"
#include "render/gl/gl_sheet_recolourer.h"
#include "render/gl/gl_texture_store.h"
#include "render/room/room_view.h"
#include "render/sprites/sprite_sheet_manager.h"
#include "render/appearance/settings_lookup.h"
#include "render/text/bitmap_font.h"
#include "sim/loop/game_api.h"
#include "world/asset_source.h"

namespace twinnel::host {

// Draws the running game into the window: the current room in its colours, scaled to fit and
// centred. Needs the window's GL context current for its whole life.
class GameView {
 public:
  // In-store switches show the settings as `settings` reads them.
  GameView(const world::AssetSource& assets, const render::SettingsLookup& settings,
           const render::SpriteOption& option = render::defaultSpriteOption());
  ~GameView();
  GameView(const GameView&) = delete;
  GameView& operator=(const GameView&) = delete;

  // With no game, the backdrop alone.
  void draw(const sim::GameApi* game, const world::GameInPlay& gameInPlay, PixelSize size, double elapsedMs);

  // The player's choice of art; the next frame draws with it, the sheet recoloured once.
  void chooseOption(const render::SpriteOption& option) { option_ = option; }
  // Behind a menu (but the death menu) the game shows two-tone where the art has that form,
  // else greyed; play's pictures stand still.
  void showPaused(bool paused) { paused_ = paused; }

  int lastDrawCalls() const { return renderer_.lastDrawCalls(); }

 private:
  // Recolours the sheet for the room and makes its view, when the room or its look changed.
  void showRoom(const sim::GameApi& game, const world::GameInPlay& gameInPlay, const world::LiveRoom& room,
                const world::Xy& angle, const render::SpriteOption& option);

  render::GlSceneRenderer renderer_;
  render::BitmapFont font_;
  render::GlTextureStore textures_;  // outlives the room view's texts and the sheets
  render::GlSheetRecolourer recolourer_;
  std::unique_ptr<render::SpriteImageFiles> files_;
  render::SpriteSheetManager sheets_;
  render::SpriteOption option_;
  bool paused_ = false;
  std::vector<std::uint32_t> floatingTextGradient_;  // the room view's texts fade through it
  render::RoomHueLookup roomHues_;                    // the room view's door frames read it
  std::unique_ptr<render::RoomView> roomView_;
  render::SceneNode noRoom_;  // drawn while the character is between rooms
  const render::SettingsLookup& settings_;
  const world::LiveRoom* shownRoom_ = nullptr;
};

}  // namespace twinnel::host
