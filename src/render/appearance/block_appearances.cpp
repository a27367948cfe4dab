/*
 * Builds the sprites of blocks, barriers and deadly blocks, each repeated over the item's times.
 * None of the three kinds has a frame function, so their sprites change only when the key changes.
 * Every key holds the quarter. Blocks also key whether they vanish on touch, and deadly blocks
 * whether they are disabled, because the build functions pick different names from these.
 */
#include "render/appearance/appearance_kinds.h"
#include "render/depth/item_config.h"
#include "world/catalogue/named_enum.h"

// Blocks, barriers and deadly blocks: stills (or a looping animation) repeated over `times`.

namespace twinnel::render {

namespace {

bool vanishesOnTouch(const world::LiveItem& item) {
  return item.state.disappearing && item.state.disappearing->on == world::DisappearOn::touch;
}

AppearanceKey blockKey(const world::LiveItem& item, const AppearanceContext& context) {
  return {.quarter = &context.quarter, .state = vanishesOnTouch(item) ? 1u : 0u};
}

void buildBlock(AppearanceBuilder& builder, AppearanceMemory&) {
  const auto* config = configOf<world::BlockConfig>(builder.item());
  // With no block config the block is drawn in the organic style.
  const world::BlockStyle style = config != nullptr ? config->style : world::BlockStyle::organic;
  const AppearanceContext& context = builder.context();
  if (style == world::BlockStyle::tower) {
    const std::string_view planet = world::nameOf(context.room.planet);
    // Prefers the planet's own tower still and falls back to the plain tower still when the sheet
    // lacks it.
    if (builder.sheetHasFrame({"tower.", planet})) {
      builder.flippedStillOverTimes({"tower.", planet});
    } else {
      builder.flippedStillOverTimes({"tower"});
    }
    return;
  }
  if (style == world::BlockStyle::book) {
    builder.flippedStillOverTimes({"book.d0"});
    return;
  }
  const std::string_view styleName = world::nameOf(style);
  const std::string_view vanishing = vanishesOnTouch(builder.item()) ? ".disappearing" : "";
  // The dark still is used only when the room is dimmed and the sheet has that exact name,
  // vanishing suffix included; otherwise the plain style still is drawn.
  const bool dark = context.dimmed && builder.sheetHasFrame({"block.", styleName, ".dark", vanishing});
  builder.flippedStillOverTimes({"block.", styleName, dark ? ".dark" : "", vanishing});
}

void buildBarrier(AppearanceBuilder& builder, AppearanceMemory&) {
  const auto* config = configOf<world::BarrierConfig>(builder.item());
  // A missing config draws the barrier along x and not vanishing.
  const bool alongY = config != nullptr && config->axis == world::BarrierAxis::y;
  const bool vanishing = config != nullptr && config->disappearing.has_value();
  builder.flippedStillOverTimes({alongY ? "barrier.d2" : "barrier.d0", vanishing ? ".disappearing" : ""});
}

bool deadlyBlockDisabled(const world::LiveItem& item) {
  const auto* state = payloadOf<world::DeadlyBlockPayload>(item);
  return state != nullptr && state->disabled;
}

AppearanceKey deadlyBlockKey(const world::LiveItem& item, const AppearanceContext& context) {
  return {.quarter = &context.quarter, .state = deadlyBlockDisabled(item) ? 1u : 0u};
}

void buildDeadlyBlock(AppearanceBuilder& builder, AppearanceMemory&) {
  const auto* config = configOf<world::DeadlyBlockConfig>(builder.item());
  // A missing config falls back to the volcano style.
  const std::string_view style = world::nameOf(config != nullptr ? config->style : world::DeadlyBlockStyle::volcano);
  if (deadlyBlockDisabled(builder.item())) {
    // A disabled block shows a still instead of the animation; the key's state bit makes the
    // switch between the two rebuild.
    overTimes(builder.still({style, ".disabled"}), builder.item(), builder.context());
    return;
  }
  SpriteDescriptor& sprite = builder.animation({style});
  // Starts the animation at a frame seeded from the item's hash, so blocks of one style can be at
  // differing frames.
  sprite.startFramePhase = builder.item().hash;
  overTimes(sprite, builder.item(), builder.context());
}

}  // namespace

const AppearanceKind kBlockAppearance{blockKey, buildBlock, nullptr};
const AppearanceKind kBarrierAppearance{quarterKey, buildBarrier, nullptr};
const AppearanceKind kDeadlyBlockAppearance{deadlyBlockKey, buildDeadlyBlock, nullptr};

}  // namespace twinnel::render
