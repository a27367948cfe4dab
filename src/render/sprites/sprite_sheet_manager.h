#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/image/rgba_image.h"
#include "render/room/loaded_sheet.h"
#include "render/scene/texture_store.h"
#include "render/sprites/sprite_option.h"
#include "world/catalogue/room_description.h"

namespace twinnel::render {

// A sheet picture as stored: where it comes from, its bytes and their content type.
struct SpriteImageFile {
  std::string address;
  std::vector<std::uint8_t> bytes;
  std::string contentType;
};

// Where sheet pictures come from: the player's own picture for an option when one is stored,
// else the option's.
class SpriteImageFiles {
 public:
  virtual ~SpriteImageFiles() = default;
  virtual SpriteImageFile fileFor(std::string_view optionName) = 0;
};

// Makes the picture a room draws with from the loaded one: where the room's colours come in.
using SheetDerivation =
    std::function<RgbaImage(const RgbaImage& loaded, const SpriteOption& option, const world::RoomColor& colour)>;

// The sheets the game draws with: the current option's picture as loaded, and the sheet derived
// from it for the current room. Holds one of each at most, and their textures.
class SpriteSheetManager {
 public:
  // Without a derivation, rooms draw with the sheet as loaded.
  SpriteSheetManager(SpriteImageFiles& files, TextureStore& textures, SheetDerivation derive = nullptr)
      : files_(files), textures_(textures), derive_(std::move(derive)) {}
  ~SpriteSheetManager();
  SpriteSheetManager(const SpriteSheetManager&) = delete;
  SpriteSheetManager& operator=(const SpriteSheetManager&) = delete;

  // Loads and prepares the option's picture, replacing another option's; the options of one
  // picture (an option and its uncolourised form) share it, so loading again does nothing. On
  // failure ("failed to load spritesheet from <address>") the sheets held stay as they were.
  void loadImage(const SpriteOption& option);

  // Derives the current room's sheet anew from the loaded picture of the option.
  void rebuild(const SpriteOption& option, const world::RoomColor& colour);

  // The graphics context went and came back: the derived sheet is dropped, so the next draw
  // rebuilds it; the loaded picture is kept.
  void contextLost();

  bool needsRebuild() const { return !roomSheet_; }

  // The sheet as loaded: for telling which pictures exist, and the few drawn without recolouring.
  const LoadedSheet& originalSpritesheet() const;
  const LoadedSheet& spritesheetForCurrentRoom() const;
  // Shadows and shadow masks are drawn from the current room's sheet.
  const LoadedSheet& shadowSpritesheet() const { return spritesheetForCurrentRoom(); }

 private:
  struct LoadedImage {
    std::string optionName;
    RgbaImage image;
    LoadedSheet sheet;
  };

  void discardRoomSheet();

  SpriteImageFiles& files_;
  TextureStore& textures_;
  SheetDerivation derive_;
  std::optional<LoadedImage> loaded_;
  std::optional<LoadedSheet> roomSheet_;
  std::optional<TextureRef> derivedTexture_;  // uploaded for the room sheet, unless it is the loaded one's
};

}  // namespace twinnel::render
