#pragma once

#include <string_view>

#include "app/markdown/markdown_tree.h"

namespace twinnel::app::markdown {

// Reads an image's source: words split at "?" and "&", of which the first "texture-…" word names
// the sprite and "float-left", "float-right", "relative" (in the text) and "clear-right" place
// it. Other words, such as the "sprite" class every image carries, change nothing.
SpriteSource parseSpriteSource(std::string_view source);

}  // namespace twinnel::app::markdown
