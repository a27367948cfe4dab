/*
 * Looks up menu sprite pictures by style class name on one sheet and picks the keyframe to show
 * for a time. Plain frame classes become single-keyframe pictures with zero duration. Animation
 * classes keep their keyframes and duration in milliseconds.
 */
#include "app/menus/menu_sprite_pictures.h"

#include <algorithm>
#include <cmath>

namespace twinnel::app::menus {

MenuSpritePictures::MenuSpritePictures(const render::TextureRef& sheet, const render::MenuSpriteClasses& classes)
    : sheet_(sheet) {
  for (const render::MenuFrameClass& frame : classes.frames) {
    pictures_.emplace(frame.className, MenuSpritePicture{{frame.position}, 0, frame.mirrored});
  }
  for (const render::MenuAnimationClass& animation : classes.animations) {
    // An animation with no keyframes is not stored, so frameAt never indexes an empty list.
    if (animation.keyframes.empty()) continue;  // nothing to show
    pictures_.emplace(animation.className,
                      MenuSpritePicture{animation.keyframes, animation.durationSeconds * 1000, animation.mirrored});
  }
}

const MenuSpritePicture* MenuSpritePictures::find(std::string_view className) const {
  const auto found = pictures_.find(className);
  return found == pictures_.end() ? nullptr : &found->second;
}

render::TextureFrame MenuSpritePictures::frameAt(const MenuSpritePicture& picture, double timeMs, int width,
                                                 int height) const {
  std::size_t step = 0;
  if (picture.animated()) {
    // Stepped: each keyframe holds for an equal share of the round.
    const double rounds = std::fmod(std::max(timeMs, 0.0) / picture.durationMs, 1.0);
    // The min keeps the step in range if the product rounds up to the keyframe count.
    step = std::min(picture.keyframes.size() - 1,
                    static_cast<std::size_t>(rounds * static_cast<double>(picture.keyframes.size())));
  }
  const render::SheetPosition& at = picture.keyframes[step];
  return {sheet_, at.x, at.y, width, height, {0, 0}, picture.mirrored};
}

}  // namespace twinnel::app::menus
