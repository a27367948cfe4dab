/*
 * Turns an option's sprite tables into the data for menu style classes. Each frame becomes a class
 * with its sheet position, plus a width or height only where they differ from the base frame's
 * size. Each animation becomes two stepped classes, forwards and reversed. Each lists its frames'
 * positions, a box as big as its largest frame, and a duration derived from the frame count and
 * speed.
 */
#include "render/sprites/menu_sprite_classes.h"

#include <algorithm>
#include <cmath>

#include "world/error.h"

namespace twinnel::render {

namespace {

// Menus step through 25 entries a second at speed 1, as the game does.
constexpr double kMenuEntriesPerSecond = 25;

// Looks up a frame an animation names, naming both in the error when the frame is missing.
const SpriteFrame& frameOfAnimation(const FrameTable& frames, const std::string& animationName,
                                    const std::string& frameName) {
  const auto found = frames.find(frameName);
  if (found == frames.end()) {
    throw Error("Animation \"" + animationName + "\" references non-existent frame \"" + frameName + "\"");
  }
  return found->second;
}

MenuAnimationClass animatedClass(const FrameTable& frames, const std::string& name, const Animation& animation,
                                 bool reversed) {
  MenuAnimationClass animated;
  animated.className = (reversed ? "texture-animated-reversed-" : "texture-animated-") + menuClassPart(name);
  // For example, 7 frames at speed 1 last 7 / 25 = 0.28 seconds, which rounds to 0.3.
  const double seconds = static_cast<double>(animation.frames.size()) / (kMenuEntriesPerSecond * animation.animationSpeed);
  animated.durationSeconds = std::round(seconds * 10) / 10;
  // Starts true and is ANDed with every frame, so one unmirrored frame clears it.
  animated.mirrored = true;
  for (const std::string& frameName : animation.frames) {
    const SpriteFrame& frame = frameOfAnimation(frames, name, frameName);
    animated.keyframes.push_back({frame.x, frame.y});
    animated.boxWidth = std::max(animated.boxWidth, frame.w);
    animated.boxHeight = std::max(animated.boxHeight, frame.h);
    animated.mirrored = animated.mirrored && frame.flipX;
  }
  // Only the keyframe order is reversed; the duration, box and mirroring match the forward class.
  if (reversed) std::reverse(animated.keyframes.begin(), animated.keyframes.end());
  return animated;
}

}  // namespace

std::string menuClassPart(std::string_view name) {
  std::string part(name);
  for (std::size_t i = 0; i < part.size(); ++i) {
    // The test reads the unconverted name, so in "a..b" only the first dot becomes an underscore,
    // giving "a_.b". A dot at the very start is always converted.
    if (name[i] == '.' && (i == 0 || name[i - 1] != '.')) part[i] = '_';
  }
  return part;
}

std::string menuFrameClassName(std::string_view frameName) { return "texture-" + menuClassPart(frameName); }

MenuSpriteClasses menuSpriteClassesFor(const SpriteTables& tables) {
  // Without the base frame, both base dimensions are 0, so every frame with a non-zero size states
  // its width and height.
  const auto base = tables.frames.find(kMenuBaseSizeFrame);
  const int baseWidth = base == tables.frames.end() ? 0 : base->second.w;
  const int baseHeight = base == tables.frames.end() ? 0 : base->second.h;
  MenuSpriteClasses classes;
  for (const auto& [name, frame] : tables.frames) {
    classes.frames.push_back({menuFrameClassName(name),
                              {frame.x, frame.y},
                              frame.w != baseWidth ? std::optional(frame.w) : std::nullopt,
                              frame.h != baseHeight ? std::optional(frame.h) : std::nullopt,
                              frame.flipX});
  }
  for (const auto& [name, animation] : tables.animations) {
    // The forward class is pushed before the reversed one for each animation.
    for (const bool reversed : {false, true}) {
      classes.animations.push_back(animatedClass(tables.frames, name, animation, reversed));
    }
  }
  return classes;
}

}  // namespace twinnel::render
