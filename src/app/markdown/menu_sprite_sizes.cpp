/*
 * Builds a map from each menu sprite class name of a sheet to the size it is drawn at, once per
 * sheet. The layout then looks names up in it by string_view, and the transparent hash and
 * equality spare a string copy per lookup.
 */
#include "app/markdown/menu_sprite_sizes.h"

#include "render/sprites/menu_sprite_classes.h"

namespace twinnel::app::markdown {

MenuSpriteSizes::MenuSpriteSizes(const render::SpriteTables& tables) {
  const render::MenuSpriteClasses classes = render::menuSpriteClassesFor(tables);
  const auto base = tables.frames.find(render::kMenuBaseSizeFrame);
  // Frames that give no width or height of their own take the base frame's, or
  // kMissingSpriteSizePx on each side when the sheet has no base frame.
  const SpriteSize baseSize = base == tables.frames.end() ? SpriteSize{kMissingSpriteSizePx, kMissingSpriteSizePx}
                                                          : SpriteSize{base->second.w, base->second.h};
  for (const render::MenuFrameClass& frame : classes.frames) {
    sizes_.emplace(frame.className,
                   SpriteSize{frame.width.value_or(baseSize.width), frame.height.value_or(baseSize.height)});
  }
  // emplace keeps the first entry for a name, so an animation class that shares a frame's name
  // keeps the frame's size.
  for (const render::MenuAnimationClass& animation : classes.animations) {
    sizes_.emplace(animation.className, SpriteSize{animation.boxWidth, animation.boxHeight});
  }
}

std::optional<SpriteSize> MenuSpriteSizes::find(std::string_view textureClass) const {
  const auto found = sizes_.find(textureClass);
  if (found == sizes_.end()) return std::nullopt;
  return found->second;
}

}  // namespace twinnel::app::markdown
