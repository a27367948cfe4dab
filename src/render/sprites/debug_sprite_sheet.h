#pragma once

#include <string_view>

#include "render/image/rgba_image.h"
#include "render/sprites/sprite_tables.h"

// The Debug option's sheet: every frame drawn as its outline, pivot and name, to check the
// layout and the anchoring of sprites in the game itself.

namespace twinnel::render {

// Writes text in the game's font; text longer than `maxWidth` pixels is cut short.
class DebugLabelPainter {
 public:
  virtual ~DebugLabelPainter() = default;
  virtual void paint(RgbaImage& image, int x, int y, int maxWidth, std::string_view text) const = 0;
};

// A sheet-sized picture. Frames that show another's rectangle mirrored are drawn once, as the
// frame they mirror.
RgbaImage debugSpriteSheet(const SpriteTables& tables, const DebugLabelPainter& labels);

// A bright colour that tells neighbouring frames apart, the same for a name every time.
Rgba debugColourOf(std::string_view frameName);

}  // namespace twinnel::render
