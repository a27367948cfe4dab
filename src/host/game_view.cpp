#include "host/game_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "render/depth/camera_angles.h"
#include "render/depth/projection.h"
#include "render/sheets/font_label_painter.h"
#include "render/sprites/debug_sprite_sheet.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sprite_option.h"
#include "render/sprites/sprite_option_metadata.h"
#include "render/text/bitmap_font_source.h"
#include "render/text/game_font_path.h"
#include "world/error.h"

namespace twinnel::host {

namespace {

// The game's near-black backdrop around the room.
constexpr std::uint32_t kBackdropColour = 0x120f1f;

// The Debug option's floating-text fade, dark to light: red, then cyan.
constexpr std::array<std::uint32_t, 2> kDebugFloatingTextGradient{0xff0000, 0x00ffff};

// The emulated screen the room is framed in; the window shows it at the largest whole scale.
constexpr double kEmulatedWidth = 320;
constexpr double kEmulatedHeight = 240;

render::BitmapFont loadGameFont(const world::AssetSource& assets) {
  const std::optional<std::string> source = assets.read(render::kGameFontPath);
  if (!source) throw Error("the game font is missing from the assets at " + std::string(render::kGameFontPath));
  try {
    return render::parseBitmapFont(*source);
  } catch (const std::exception& error) {
    throw Error("cannot read the game font", error);
  }
}

// The sheet the game draws with until the art exists: every frame as its outline, pivot and name.
const render::SpriteTables& debugTables() {
  return render::spriteTablesFor(render::metadataFor(render::SpriteOption{"Debug", false}));
}

// Where the middle of the room's floor lands on screen, so the room can be centred.
world::Xy roomCentreOnScreen(const world::LiveRoom& room, const world::Xy& angle) {
  double minX = std::numeric_limits<double>::max();
  double minY = minX;
  double maxX = std::numeric_limits<double>::lowest();
  double maxY = maxX;
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    const world::LiveItem& item = room.item(handle);
    if (item.type != world::ItemType::floor) continue;
    minX = std::min(minX, item.box().x);
    minY = std::min(minY, item.box().y);
    maxX = std::max(maxX, item.box().x + item.box().xd);
    maxY = std::max(maxY, item.box().y + item.box().yd);
  }
  if (minX > maxX) return {0, 0};
  return render::projectToScreen({(minX + maxX) / 2, (minY + maxY) / 2, 0}, angle);
}

}  // namespace

GameView::GameView(const world::AssetSource& assets)
    : font_(loadGameFont(assets)),
      tables_(debugTables()),
      sheetTexture_(render::debugSpriteSheet(tables_, render::FontLabelPainter(font_))),
      sheet_(sheetTexture_.ref(), tables_) {}

void GameView::draw(const sim::GameApi& game, const world::GameInPlay& gameInPlay, PixelSize size,
                    double elapsedMs) {
  const world::LiveRoom* room = game.currentRoom();
  const world::Xy angle = render::drawingAngle(game.gameState());
  if (room == nullptr) {
    roomView_.reset();
    shownRoom_ = nullptr;
  } else if (room != shownRoom_ || roomView_->roomId() != room->id) {
    render::RoomViewSources sources{&gameInPlay, &settings_, {&textures_, &font_, kDebugFloatingTextGradient}};
    sources.currentCharacter = &game.gameState().currentCharacterName;
    roomView_ = std::make_unique<render::RoomView>(*room, sheet_, renderer_.solid(), angle, sources);
    shownRoom_ = room;
  }
  if (roomView_) roomView_->tick(*room, angle, {elapsedMs, 1, false});

  const double scale = std::max(1.0, std::floor(std::min(size.width / kEmulatedWidth, size.height / kEmulatedHeight)));
  render::DrawState base;
  base.scale = {static_cast<float>(scale), static_cast<float>(scale)};
  if (room != nullptr) {
    const world::Xy centre = roomCentreOnScreen(*room, angle);
    // Whole device pixels, so every game pixel covers the same number of them.
    base.origin = {static_cast<float>(std::round(size.width / 2.0 - centre.x * scale)),
                   static_cast<float>(std::round(size.height / 2.0 - centre.y * scale))};
  }
  renderer_.renderToScreen(roomView_ ? roomView_->root() : noRoom_, size.width, size.height, kBackdropColour, base);
}

}  // namespace twinnel::host
