#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The two tables a sprite sheet is read through: named rectangles of the sheet (frames) and
// named lists of frames (animations).

namespace twinnel::render {

// In frame pixels: the point of the frame that is placed on the item's projected position.
struct FramePivot {
  int x = 0;
  int y = 0;
  friend bool operator==(const FramePivot&, const FramePivot&) = default;
};

struct SpriteFrame {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  std::optional<FramePivot> pivot;  // none: anchored at the bottom centre
  bool flipX = false;               // drawn mirrored left to right
  friend bool operator==(const SpriteFrame&, const SpriteFrame&) = default;
};

struct Animation {
  std::vector<std::string> frames;
  double animationSpeed = 1;  // each entry shows for 40 / animationSpeed ms at normal speed
  friend bool operator==(const Animation&, const Animation&) = default;
};

using FrameTable = std::map<std::string, SpriteFrame, std::less<>>;
using AnimationTable = std::map<std::string, Animation, std::less<>>;

struct SpriteTables {
  FrameTable frames;
  AnimationTable animations;
};

}  // namespace twinnel::render
