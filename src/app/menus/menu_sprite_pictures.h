#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/scene/sprite.h"
#include "render/sprites/menu_sprite_classes.h"

// Where the sprites that dialogs name by menu class sit in the option's sheet as loaded, and how
// their animations step, so a laid-out dialog can show them.

namespace twinnel::app::menus {

// One menu class: the sheet positions it steps through and how long one round takes.
struct MenuSpritePicture {
  std::vector<render::SheetPosition> keyframes;  // one for a still frame
  double durationMs = 0;
  bool mirrored = false;

  bool animated() const { return keyframes.size() > 1 && durationMs > 0; }
};

class MenuSpritePictures {
 public:
  // `sheet` is the option's sheet as loaded, whose tables gave `classes`; it must outlive the
  // frames made from it.
  MenuSpritePictures(const render::TextureRef& sheet, const render::MenuSpriteClasses& classes);

  // None for a class the sheet does not have.
  const MenuSpritePicture* find(std::string_view className) const;

  // The picture's frame at `timeMs`, `width` × `height` from its keyframe's top left, as a menu
  // sprite box shows it; anchored at its top left.
  render::TextureFrame frameAt(const MenuSpritePicture& picture, double timeMs, int width, int height) const;

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  render::TextureRef sheet_;
  std::unordered_map<std::string, MenuSpritePicture, NameHash, std::equal_to<>> pictures_;
};

}  // namespace twinnel::app::menus
