#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/colour/room_sheet_plan.h"
#include "render/image/rgba_image.h"
#include "render/room/loaded_sheet.h"
#include "render/scene/texture_store.h"
#include "render/sprites/sprite_option.h"

namespace twinnel::render {

// A sheet picture as stored: where it comes from, its bytes and their content type; or, for a
// sheet made in memory, the picture itself.
struct SpriteImageFile {
  std::string address;
  std::vector<std::uint8_t> bytes;
  std::string contentType;
  std::optional<RgbaImage> picture;
};

// Where sheet pictures come from: the player's own picture for an option when one is stored,
// else the option's.
class SpriteImageFiles {
 public:
  virtual ~SpriteImageFiles() = default;
  virtual SpriteImageFile fileFor(std::string_view optionName) = 0;
};

// Draws a room's sheet from the loaded sheet's texture as planned: where the room's colours come
// in. The texture it returns stays its own, reused for the next room.
class SheetRecolourer {
 public:
  virtual ~SheetRecolourer() = default;
  virtual TextureRef draw(const TextureRef& loaded, const RoomSheetPlan& plan) = 0;
  // The graphics context went with the textures made in it.
  virtual void contextLost() = 0;
};

// The sheets the game draws with: the current option's picture as loaded, and the sheet derived
// from it for the current room. Holds one of each at most, and their textures.
class SpriteSheetManager {
 public:
  // Without a recolourer, rooms draw with the sheet as loaded, variants showing their base pictures.
  SpriteSheetManager(SpriteImageFiles& files, TextureStore& textures, SheetRecolourer* recolourer = nullptr)
      : files_(files), textures_(textures), recolourer_(recolourer) {}
  ~SpriteSheetManager();
  SpriteSheetManager(const SpriteSheetManager&) = delete;
  SpriteSheetManager& operator=(const SpriteSheetManager&) = delete;

  // Loads and prepares the option's picture, replacing another option's; the options of one
  // picture (an option and its uncolourised form) share it, so loading again does nothing. On
  // failure ("failed to load spritesheet from <address>") the sheets held stay as they were.
  void loadImage(const SpriteOption& option);
  bool hasPictureFor(const SpriteOption& option) const { return loaded_ && loaded_->optionName == option.name; }

  // Draws the current room's sheet anew from the loaded picture of the option, in the room's
  // colours; its tables name every variant too.
  void rebuild(const RoomLook& look);

  // The graphics context went and came back: the derived sheet is dropped, so the next draw
  // rebuilds it; the loaded picture is kept.
  void contextLost();

  // Whether a room of this look needs its sheet drawn: none is held (none yet, another picture
  // was loaded, or the context went) or it was drawn for another look. Rooms of the look drawn
  // last share its sheet, as the sheet depends on nothing else.
  bool needsRebuild(const RoomLook& look) const { return !roomSheet_ || !(drawnLook_ == look); }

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

  SpriteImageFiles& files_;
  TextureStore& textures_;
  SheetRecolourer* recolourer_;
  std::optional<LoadedImage> loaded_;
  std::optional<LoadedSheet> roomSheet_;
  std::optional<RoomLook> drawnLook_;  // the room sheet's
  std::unique_ptr<SpriteTables> roomTables_;  // the room sheet's, which points at them
};

}  // namespace twinnel::render
