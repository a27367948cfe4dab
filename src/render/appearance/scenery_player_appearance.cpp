/*
 * Draws a character that stands as scenery, facing its configured start direction as seen from the
 * camera. The key holds the eight-way art and whether sprites are flipped at this quarter, so
 * turning the camera rebuilds the sprites only when either one changes. Twinnel is drawn as two
 * characters stacked.
 */
#include "render/appearance/appearance_kinds.h"
#include "render/appearance/art_direction.h"
#include "render/depth/camera_angles.h"
#include "render/depth/item_config.h"
#include "world/catalogue/named_enum.h"
#include "world/geometry/direction_vectors.h"

// A character standing as scenery: the idle animation where the sheet has one, else standing.

namespace twinnel::render {

namespace {

world::SceneryCharacter characterOf(const world::LiveItem& item) {
  const auto* config = configOf<world::SceneryPlayerConfig>(item);
  return config != nullptr ? config->which : world::SceneryCharacter::zozo;
}

// Without a config the character faces towards, turned into the eight-way art for the current
// camera.
int sceneryArt(const world::LiveItem& item, const AppearanceContext& context) {
  const auto* config = configOf<world::SceneryPlayerConfig>(item);
  const world::DirectionXy8 facing = config != nullptr ? config->startDirection.value : world::DirectionXy8::towards;
  return art8(world::unitVectorOf(facing), context);
}

AppearanceKey sceneryPlayerKey(const world::LiveItem& item, const AppearanceContext& context) {
  return {.art = sceneryArt(item, context), .state = spritesFlipped(context.quarter) ? 1u : 0u};
}

SpriteDescriptor& buildCharacter(AppearanceBuilder& builder, std::string_view name, int art) {
  const std::string_view n = directionDigit(art);
  // A sheet without an idle animation for this direction falls back to the second walking frame.
  if (builder.sheetHasAnimation({name, ".idle.d", n})) {
    SpriteDescriptor& sprite = builder.animation({name, ".idle.d", n});
    sprite.startFramePhase = builder.item().hash;
    return sprite;
  }
  return builder.still({name, ".walking.d", n, ".2"});
}

void buildSceneryPlayer(AppearanceBuilder& builder, AppearanceMemory&) {
  const int art = sceneryArt(builder.item(), builder.context());
  const world::SceneryCharacter which = characterOf(builder.item());
  // Twinnel is drawn as viroz at the bottom, with zozo raised one block on top.
  if (which == world::SceneryCharacter::twinnel) {
    buildCharacter(builder, "viroz", art);
    buildCharacter(builder, "zozo", art).y = -kStackRaise;
  } else {
    buildCharacter(builder, world::nameOf(which), art);
  }
  builder.setFlip(builder.flipped());
}

}  // namespace

const AppearanceKind kSceneryPlayerAppearance{sceneryPlayerKey, buildSceneryPlayer, nullptr};

}  // namespace twinnel::render
