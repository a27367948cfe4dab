#include "render/sprites/sprite_sheet_manager.h"

#include <utility>

#include "render/image/shadow_conversion.h"
#include "render/image/sprite_image_loading.h"
#include "render/sprites/option_sprite_tables.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

// Shadow art is stored red on transparent and drawn as graded black.
std::vector<ImageRect> sheetShadowRectangles(const FrameTable& frames) {
  std::vector<ImageRect> rectangles;
  for (const auto& [name, frame] : frames) {
    if (name.starts_with("shadow.")) rectangles.push_back({frame.x, frame.y, frame.w, frame.h});
  }
  return rectangles;
}

}  // namespace

SpriteSheetManager::~SpriteSheetManager() {
  discardRoomSheet();
  if (loaded_) textures_.release(loaded_->sheet.texture());
}

void SpriteSheetManager::loadImage(const SpriteOption& option) {
  if (loaded_ && loaded_->optionName == option.name) return;
  const SpriteImageFile file = files_.fileFor(option.name);
  RgbaImage image = loadSpriteImage(file.address, file.bytes, file.contentType);
  const SpriteTables& tables = spriteTablesFor(metadataFor(option));
  convertShadowRectangles(image, sheetShadowRectangles(tables.frames));
  const TextureRef texture = textures_.upload(image);
  discardRoomSheet();
  if (loaded_) textures_.release(loaded_->sheet.texture());
  loaded_.emplace(LoadedImage{option.name, std::move(image), LoadedSheet(texture, tables)});
}

void SpriteSheetManager::rebuild(const SpriteOption& option, const world::RoomColor& colour) {
  if (!loaded_ || loaded_->optionName != option.name) {
    throw Error("rebuild() requires loadImage() to have built the original sheet for \"" + option.name + "\" first");
  }
  const LoadedSheet& original = loaded_->sheet;
  std::optional<TextureRef> derived;
  if (derive_) derived = textures_.upload(derive_(loaded_->image, option, colour));
  discardRoomSheet();
  derivedTexture_ = derived;
  roomSheet_.emplace(derived.value_or(original.texture()), original.tables());
}

void SpriteSheetManager::contextLost() { discardRoomSheet(); }

const LoadedSheet& SpriteSheetManager::originalSpritesheet() const {
  if (!loaded_) throw Error("originalSpritesheet not available — loadImage() not yet completed");
  return loaded_->sheet;
}

const LoadedSheet& SpriteSheetManager::spritesheetForCurrentRoom() const {
  if (!roomSheet_) throw Error("spritesheetForCurrentRoom not available — rebuild() not yet called");
  return *roomSheet_;
}

void SpriteSheetManager::discardRoomSheet() {
  roomSheet_.reset();
  if (derivedTexture_) textures_.release(*std::exchange(derivedTexture_, std::nullopt));
}

}  // namespace twinnel::render
