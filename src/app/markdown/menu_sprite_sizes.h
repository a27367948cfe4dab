#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/markdown/markdown_layout.h"
#include "render/sprites/sprite_tables.h"

namespace twinnel::app::markdown {

// The size each menu sprite class of an option's sheet is drawn at: frames at their own size,
// animations in the box of their largest frame, forwards and reversed.
class MenuSpriteSizes {
 public:
  // From an option's tables, without variants. Fails as making their menu classes does.
  explicit MenuSpriteSizes(const render::SpriteTables& tables);

  std::optional<SpriteSize> find(std::string_view textureClass) const;

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  std::unordered_map<std::string, SpriteSize, NameHash, std::equal_to<>> sizes_;
};

}  // namespace twinnel::app::markdown
