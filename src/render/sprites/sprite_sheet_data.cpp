/*
 * Extends an option's sprite tables with every variant frame and animation that texture_variants
 * allows, and caches the result per option name.
 */
#include "render/sprites/sprite_sheet_data.h"

#include <string>

#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/texture_variants.h"

namespace twinnel::render {

namespace {

std::string variantName(const std::string& base, std::string_view suffix) { return base + "." + std::string(suffix); }

// A variant frame shows the base frame's rectangle; the variant's colours are baked into the
// sheet per room.
SpriteSheetData withVariants(const SpriteTables& tables) {
  SpriteSheetData data{tables.frames, tables.animations, {}};
  for (const auto& [name, frame] : tables.frames) {
    // Each variant frame is a copy of its base frame's rectangle under "<base>.<suffix>", for
    // example "button.action=jump".
    for (const std::string_view suffix : variantSuffixesFor(name)) data.frames.emplace(variantName(name, suffix), frame);
  }
  for (const auto& [name, animation] : tables.animations) {
    for (const std::string_view suffix : variantSuffixesFor(name)) {
      // A variant animation keeps the base animation's speed and lists each of its frames under
      // the same suffix.
      Animation variant{{}, animation.animationSpeed};
      for (const std::string& frame : animation.frames) variant.frames.push_back(variantName(frame, suffix));
      data.animations.emplace(variantName(name, suffix), std::move(variant));
    }
  }
  return data;
}

}  // namespace

const SpriteSheetData& spriteSheetDataFor(const SpriteOptionMetadata& metadata) {
  // Keyed by metadata name alone, so an option and its uncolourised form share one entry. Entries
  // are never removed, and map nodes don't move, so references returned earlier stay valid as more
  // are built.
  static std::map<std::string, SpriteSheetData, std::less<>> built;
  auto found = built.find(metadata.name);
  if (found == built.end()) found = built.emplace(metadata.name, withVariants(spriteTablesFor(metadata))).first;
  return found->second;
}

}  // namespace twinnel::render
