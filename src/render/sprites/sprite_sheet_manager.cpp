/*
 * Keeps the current option's loaded sheet and the room sheet derived from it. loadImage must run
 * before rebuild. rebuild adds variant tables and either reuses the loaded texture or has the
 * recolourer draw a new one. contextLost drops only the room sheet. The room sheet refers to
 * roomTables_, so it is reset before those tables are replaced.
 */
#include "render/sprites/sprite_sheet_manager.h"

#include <utility>

#include "render/image/shadow_conversion.h"
#include "render/image/sprite_image_loading.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sprite_sheet_data.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

// Shadow art is stored red on transparent and drawn as graded black.
std::vector<ImageRect> sheetShadowRectangles(const FrameTable& frames) {
  // Collects the rectangles of every frame named "shadow." so convertShadowRectangles can turn
  // them from red art into graded black.
  std::vector<ImageRect> rectangles;
  for (const auto& [name, frame] : frames) {
    if (name.starts_with("shadow.")) rectangles.push_back({frame.x, frame.y, frame.w, frame.h});
  }
  return rectangles;
}

}  // namespace

SpriteSheetManager::~SpriteSheetManager() {
  // Only the loaded texture is released here; the recolourer owns the room textures it draws.
  if (loaded_) textures_.release(loaded_->sheet.texture());
}

void SpriteSheetManager::loadImage(const SpriteOption& option) {
  // The check is by name only, so switching to an option's uncolourised form keeps the picture
  // already loaded.
  if (hasPictureFor(option)) return;
  const SpriteImageFile file = files_.fileFor(option.name);
  // A picture made in memory is used as is; anything else is decoded from the stored bytes.
  RgbaImage image = file.picture ? *file.picture : loadSpriteImage(file.address, file.bytes, file.contentType);
  const SpriteTables& tables = spriteTablesFor(metadataFor(option));
  convertShadowRectangles(image, sheetShadowRectangles(tables.frames));
  const TextureRef texture = textures_.upload(image);
  // Nothing held is dropped until the new texture is uploaded, so a failure to load or upload
  // leaves the old sheets in place. The room sheet was drawn from the old picture, so it goes.
  roomSheet_.reset();
  if (loaded_) textures_.release(loaded_->sheet.texture());
  loaded_.emplace(LoadedImage{option.name, std::move(image), LoadedSheet(texture, tables)});
}

void SpriteSheetManager::rebuild(const RoomLook& look) {
  if (!hasPictureFor(look.option)) {
    throw Error("rebuild() requires loadImage() to have built the original sheet for \"" + look.option.name +
                "\" first");
  }
  const SpriteSheetData& data = spriteSheetDataFor(metadataFor(look.option));
  // Reset before roomTables_ is reassigned, since the room sheet refers to the old tables.
  roomSheet_.reset();
  drawnLook_ = look;
  if (recolourer_ == nullptr) {
    // Without a recolourer, variant frames point at their base rectangles on the loaded texture.
    roomTables_ = std::make_unique<SpriteTables>(SpriteTables{data.frames, data.animations});
    roomSheet_.emplace(loaded_->sheet.texture(), *roomTables_);
    return;
  }
  RoomSheetPlan plan = planRoomSheet(data, look);
  const TextureRef texture = recolourer_->draw(loaded_->sheet.texture(), plan);
  // plan.tables is moved out only after draw has used the plan.
  roomTables_ = std::make_unique<SpriteTables>(std::move(plan.tables));
  roomSheet_.emplace(texture, *roomTables_);
}

void SpriteSheetManager::contextLost() {
  roomSheet_.reset();
  if (recolourer_ != nullptr) recolourer_->contextLost();
}

const LoadedSheet& SpriteSheetManager::originalSpritesheet() const {
  if (!loaded_) throw Error("originalSpritesheet not available — loadImage() not yet completed");
  return loaded_->sheet;
}

const LoadedSheet& SpriteSheetManager::spritesheetForCurrentRoom() const {
  if (!roomSheet_) throw Error("spritesheetForCurrentRoom not available — rebuild() not yet called");
  return *roomSheet_;
}

}  // namespace twinnel::render
