/*
 * Reads the font file from the asset table and parses it, turning a missing file or a parse
 * failure into Error.
 */
#include "host/game_font.h"

#include <optional>
#include <string>

#include "render/text/bitmap_font_source.h"
#include "render/text/game_font_path.h"
#include "world/error.h"

namespace twinnel::host {

render::BitmapFont loadGameFont(const world::AssetSource& assets) {
  const std::optional<std::string> source = assets.read(render::kGameFontPath);
  if (!source) throw Error("the game font is missing from the assets at " + std::string(render::kGameFontPath));
  try {
    return render::parseBitmapFont(*source);
  } catch (const std::exception& error) {
    // Wraps the parser's exception, so the message names the font and still carries the cause.
    throw Error("cannot read the game font", error);
  }
}

}  // namespace twinnel::host
