#pragma once

#include <string>
#include <utility>
#include <vector>

#include "art/core/art_book.h"
#include "render/sprites/sprite_option_metadata.h"

// The sheet of an option, composed from the book: each frame's picture painted into the frame's
// rectangle of the shared layout.

namespace twinnel::art {

using PlacedFrame = std::pair<std::string, render::SpriteFrame>;

// The frames whose pictures the sheet holds: every frame of the option's tables but those shown
// as another frame's picture (mirrored or copied), one per rectangle.
std::vector<PlacedFrame> framesToPaint(const render::SpriteOptionMetadata& option);

struct ComposedSheet {
  RgbaImage image;
  // Frames without a picture yet: drawn as the Debug sheet draws them (outline and pivot).
  std::vector<std::string> unpainted;
};

// Fails, naming the frame, when a picture is drawn for another size or anchor than the sheet's
// frame, or comes out another size than it was drawn for.
ComposedSheet composeSheet(const render::SpriteOptionMetadata& option, const ArtBook& book);

// The spec a frame of the sheet asks for.
ArtSpec specOf(const render::SpriteFrame& frame);

}  // namespace twinnel::art
