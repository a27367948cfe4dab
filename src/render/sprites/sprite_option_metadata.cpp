#include "render/sprites/sprite_option_metadata.h"

#include "render/depth/standard_render_extents.h"
#include "render/sprites/option_tables.h"

namespace twinnel::render {

namespace {

SpriteOptionMetadata makeKorvelMetadata(bool supportsUncolourised) {
  return {.name = std::string(kKorvelOptionName),
          .playable = korvelPlayable(),
          .overrides = korvelOverrides(),
          .missedTextures = {},
          .itemRenderExtents = &standardItemRenderExtents(),
          .supportsUncolourised = supportsUncolourised,
          .debug = false};
}

SpriteOptionMetadata makeMirelMetadata() {
  return {.name = std::string(kMirelOptionName),
          .playable = mirelPlayable(),
          .overrides = mirelOverrides(),
          .missedTextures = mirelMissedTextures(),
          .itemRenderExtents = &standardItemRenderExtents(),
          .supportsUncolourised = false,
          .debug = false};
}

// The debug sheet outlines every frame of the shared layout, so it has nothing missing and no
// shared pictures.
SpriteOptionMetadata makeDebugMetadata() {
  return {.name = std::string(kDebugOptionName),
          .playable = korvelPlayable(),
          .overrides = {},
          .missedTextures = {},
          .itemRenderExtents = &standardItemRenderExtents(),
          .supportsUncolourised = false,
          .debug = true};
}

}  // namespace

const SpriteOptionMetadata& metadataFor(const SpriteOption& option) {
  static const SpriteOptionMetadata korvel = makeKorvelMetadata(true);
  // The same image and tables; the colour tables that tell it apart come with the palettes.
  static const SpriteOptionMetadata korvelUncolourised = makeKorvelMetadata(true);
  static const SpriteOptionMetadata mirel = makeMirelMetadata();
  static const SpriteOptionMetadata debug = makeDebugMetadata();
  if (option.name == kMirelOptionName) return mirel;
  if (option.name == kDebugOptionName) return debug;
  return option.uncolourised ? korvelUncolourised : korvel;
}

}  // namespace twinnel::render
