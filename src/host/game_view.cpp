/*
 * Draws the game each frame. It picks the art option, switched to its paused look while paused,
 * and loads that option's sheet picture when absent. When the room or its look changes it rebuilds
 * the recoloured sheet and the room view, then ticks the view and renders it offscreen with the
 * room's floor centred. Finally it presents that target into the drawable. Sheet pictures come
 * from the asset table, except the debug sheet, which is drawn in memory with the game font. The
 * room view is always dropped before a sheet it draws with is replaced.
 */
#include "host/game_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/content_type.h"
#include "host/game_font.h"
#include "render/colour/paused_look.h"
#include "render/colour/room_effect_colours.h"
#include "render/depth/camera_angles.h"
#include "render/depth/projection.h"
#include "render/sheets/font_label_painter.h"
#include "render/sprites/debug_sprite_sheet.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sprite_option.h"
#include "render/sprites/sprite_option_metadata.h"
#include "world/catalogue/named_enum.h"
#include "world/error.h"

namespace twinnel::host {

namespace {

// The game's near-black backdrop around the room, within the emulated screen.
constexpr std::uint32_t kBackdropColour = 0x120f1f;

// The sheet pictures of the asset table; the Debug sheet is drawn in memory, every frame as its
// outline, pivot and name.
class AssetSpriteImageFiles final : public render::SpriteImageFiles {
 public:
  // Keeps references only: the font is GameView's font_, declared before files_, so it is built
  // first and outlives this object.
  AssetSpriteImageFiles(const world::AssetSource& assets, const render::BitmapFont& font)
      : assets_(assets), font_(font) {}

  // The debug option gets a sheet drawn from its own sprite tables with labels in the game font,
  // and no file bytes or content type. The Mirel option reads its own sheet, and every other name
  // reads the standard one.
  render::SpriteImageFile fileFor(std::string_view optionName) override {
    if (optionName == render::kDebugOptionName) {
      const render::SpriteOption debug{std::string(optionName), false};
      const render::SpriteTables& tables = render::spriteTablesFor(render::metadataFor(debug));
      return {"debug sheet", {}, {}, render::debugSpriteSheet(tables, render::FontLabelPainter(font_))};
    }
    const std::string path =
        optionName == render::kMirelOptionName ? "/assets/spritesMirel.webp" : "/assets/sprites.webp";
    const std::optional<std::string> bytes = assets_.read(path);
    // Throws naming the path, so a missing sheet stops the view instead of drawing without art.
    if (!bytes) throw Error("the sprite sheet is missing from the assets at " + path);
    // The bytes are copied into the file, and the content type follows from the path, here
    // image/webp.
    return {path, {bytes->begin(), bytes->end()}, std::string(contentTypeFor(path)), std::nullopt};
  }

 private:
  const world::AssetSource& assets_;
  const render::BitmapFont& font_;
};

// Door frames show the hue of the room they lead to, as the campaign describes it.
render::RoomHueLookup campaignHues(const world::Campaign& campaign) {
  // Captures the campaign by reference, so the lookup must not outlive it. A missing room, a
  // missing "color" entry, or a "hue" that is absent or not a string answers nullopt.
  return [&campaign](std::string_view roomId) -> std::optional<world::Hue> {
    const auto room = campaign.rooms.find(roomId);
    if (room == campaign.rooms.end()) return std::nullopt;
    const auto colour = room->second.find("color");
    if (colour == room->second.end() || !colour->contains("hue") || !colour->at("hue").is_string()) {
      return std::nullopt;
    }
    return world::parseName<world::Hue>(colour->at("hue").get<std::string>());
  };
}

// Where the middle of the room's floor lands on screen, so the room can be centred.
world::Xy roomCentreOnScreen(const world::LiveRoom& room, const world::Xy& angle) {
  // Minimums start at the largest double and maximums at the lowest, so the first floor sets both;
  // with no floor item the minimum stays above the maximum.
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
  // No floor in the room: the room's origin is taken as its centre.
  if (minX > maxX) return {0, 0};
  // Floors spanning x 0 to 80 and y 0 to 40 give the point (40, 20, 0), projected at the current
  // camera angle.
  return render::projectToScreen({(minX + maxX) / 2, (minY + maxY) / 2, 0}, angle);
}

}  // namespace

// font_, textures_ and recolourer_ are declared before files_ and sheets_, so each exists before
// the objects that are built from it.
GameView::GameView(const world::AssetSource& assets, const render::SettingsLookup& settings,
                   const render::SpriteOption& option)
    : font_(loadGameFont(assets)),
      files_(std::make_unique<AssetSpriteImageFiles>(assets, font_)),
      sheets_(*files_, textures_, &recolourer_),
      option_(option),
      settings_(settings) {
  // Loads the starting option's picture at once, so the first draw already has it.
  sheets_.loadImage(option_);
}

GameView::~GameView() = default;

void GameView::draw(const sim::GameApi* game, const world::GameInPlay& gameInPlay, const render::Upscale& upscale,
                    double devicePixelRatio, PixelSize drawable, double elapsedMs) {
  // Without a game there is no room, and the angle falls back to {1, 0}.
  const world::LiveRoom* room = game != nullptr ? game->currentRoom() : nullptr;
  const world::Xy angle = game != nullptr ? render::drawingAngle(game->gameState()) : world::Xy{1, 0};
  // While paused, the paused look may change the option and add a tint; otherwise the tint stays
  // empty and the room's own tint is used below.
  const render::PausedLook look = paused_ ? render::pausedLook(option_) : render::PausedLook{option_, std::nullopt};
  // A newly chosen option, or its paused form, gets its picture loaded here on first use.
  if (!sheets_.hasPictureFor(look.option)) {
    roomView_.reset();  // it draws with the sheets about to be replaced
    sheets_.loadImage(look.option);
  }
  if (room == nullptr) {
    // Clearing shownRoom_ makes the next room build a new view even if it reuses an old address.
    roomView_.reset();
    shownRoom_ = nullptr;
  } else {
    showRoom(*game, gameInPlay, *room, angle, look.option);
  }
  if (roomView_) {
    // roomView_ is reset whenever room is null, so here room is never null.
    roomView_->root().tint = look.tint.value_or(render::roomTintFor({look.option, room->planet, room->color}));
    roomView_->tick(*room, angle, {elapsedMs, 1, paused_});
  }

  const render::PixelExtent screen = upscale.gameEngineScreenSize;
  if (screen.x <= 0 || screen.y <= 0) return;  // a window of no size shows nothing
  const int engine = upscale.gameEngineUpscale;
  // For example, an emulated screen of 320x200 at an engine upscale of 3 gives a 960x600 target.
  screen_.resize(screen.x * engine, screen.y * engine);
  render::DrawState base;
  base.scale = {static_cast<float>(engine), static_cast<float>(engine)};
  if (room != nullptr) {
    // Whole emulated pixels, so every one covers the same square of device pixels.
    const world::Xy centre = roomCentreOnScreen(*room, angle);
    // Rounded in emulated pixels, then scaled: screen.x 320 and centre.x 100.4 give 160 − 100.4 =
    // 59.6, rounded to 60, times 3 = 180.
    base.origin = {static_cast<float>(std::round(screen.x / 2.0 - centre.x) * engine),
                   static_cast<float>(std::round(screen.y / 2.0 - centre.y) * engine)};
  }
  // The empty noRoom_ node leaves only the backdrop colour.
  renderer_.renderToTarget(roomView_ ? roomView_->root() : noRoom_, screen_, kBackdropColour, base);
  // shownArea places the target within the drawable, using the upscale and the device pixel ratio.
  renderer_.presentToScreen(screen_.texture(), drawable.width, drawable.height,
                            render::shownArea(upscale, devicePixelRatio, {drawable.width, drawable.height}));
}

void GameView::showRoom(const sim::GameApi& game, const world::GameInPlay& gameInPlay, const world::LiveRoom& room,
                        const world::Xy& angle, const render::SpriteOption& option) {
  const render::RoomLook look{option, room.planet, room.color};
  const bool sheetStale = sheets_.needsRebuild(look);
  // The view is kept only when the sheet is current, the room is the same object and its id still
  // matches; a reused address with a different id rebuilds.
  if (!sheetStale && roomView_ && &room == shownRoom_ && roomView_->roomId() == room.id) return;
  if (sheetStale) {
    roomView_.reset();  // it draws with the sheet about to be replaced
    sheets_.rebuild(look);
  }
  // The gradient and the hue lookup are members because the view reads them through pointers. Both
  // are declared before roomView_, so they outlive it.
  floatingTextGradient_ = render::floatingTextGradientFor(look);
  render::RoomViewSources sources{&gameInPlay, &settings_, {&textures_, &font_, floatingTextGradient_}};
  sources.currentCharacter = &game.gameState().currentCharacterName;
  sources.effectColours = render::effectColoursFor(look);
  // Remade for every new view, so the lookup reads the campaign the game holds now.
  roomHues_ = campaignHues(game.campaign());
  sources.roomHues = &roomHues_;
  sources.uncolourised = option.uncolourised;
  sources.baker = &baker_;
  // Replacing the view destroys the old one, which was drawn with the sheet now current.
  roomView_ =
      std::make_unique<render::RoomView>(room, sheets_.spritesheetForCurrentRoom(), renderer_.solid(), angle, sources);
  shownRoom_ = &room;
}

}  // namespace twinnel::host
