/*
 * Splits an image source into words at "?" and "&" and applies each word to one SpriteSource in
 * order, so a later placement word overrides an earlier one.
 */
#include "app/markdown/sprite_source.h"

namespace twinnel::app::markdown {

namespace {

constexpr std::string_view kSourceSeparators = "?&";
constexpr std::string_view kTexturePrefix = "texture-";

void applySourceWord(std::string_view word, SpriteSource& sprite) {
  if (word.starts_with(kTexturePrefix)) {
    // Only the first texture word names the sprite; later ones are ignored.
    if (sprite.texture.empty()) sprite.texture = word;
  } else if (word == "float-left") {
    sprite.placement = SpritePlacement::floatLeft;
  } else if (word == "float-right") {
    sprite.placement = SpritePlacement::floatRight;
  } else if (word == "relative") {
    sprite.placement = SpritePlacement::inText;
  } else if (word == "clear-right") {
    sprite.clearRight = true;
  }
}

}  // namespace

SpriteSource parseSpriteSource(std::string_view source) {
  SpriteSource sprite;
  // "?sprite&texture-fish&float-right" yields the words "", "sprite", "texture-fish" and
  // "float-right"; empty words match nothing, and a trailing separator ends the loop.
  while (!source.empty()) {
    const std::size_t end = source.find_first_of(kSourceSeparators);
    applySourceWord(source.substr(0, end), sprite);
    if (end == std::string_view::npos) break;
    source.remove_prefix(end + 1);
  }
  return sprite;
}

}  // namespace twinnel::app::markdown
