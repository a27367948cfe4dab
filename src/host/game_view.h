#pragma once

#include <memory>
#include <optional>

#include "host/default_settings_lookup.h"
#include "host/game_window.h"
#include "render/gl/gl_scene_renderer.h"
#include "render/gl/gl_texture_store.h"
#include "render/room/loaded_sheet.h"
#include "render/room/room_view.h"
#include "render/sprites/sprite_tables.h"
#include "render/text/bitmap_font.h"
#include "sim/loop/game_api.h"
#include "world/asset_source.h"

namespace twinnel::host {

// Draws the running game into the window: the current room, scaled to fit and centred. Needs
// the window's GL context current for its whole life.
class GameView {
 public:
  explicit GameView(const world::AssetSource& assets);

  void draw(const sim::GameApi& game, const world::GameInPlay& gameInPlay, PixelSize size, double elapsedMs);

  int lastDrawCalls() const { return renderer_.lastDrawCalls(); }

 private:
  render::GlSceneRenderer renderer_;
  render::BitmapFont font_;
  const render::SpriteTables& tables_;
  render::GlTexture sheetTexture_;
  render::LoadedSheet sheet_;
  render::GlTextureStore textures_;  // outlives the room view's texts
  std::unique_ptr<render::RoomView> roomView_;
  render::SceneNode noRoom_;
  DefaultSettingsLookup settings_;  // drawn while the character is between rooms
  const world::LiveRoom* shownRoom_ = nullptr;
};

}  // namespace twinnel::host
