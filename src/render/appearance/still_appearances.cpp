/*
 * Builds the appearances of items that show a single picture. These are stills chosen by item
 * type, stills chosen by a sliding or portable block's style, scenery crowns chosen by planet, and
 * the lift. Every kind here is keyed by quarter, so it rebuilds when the camera turns and takes
 * that quarter's flip.
 */
#include <array>
#include <utility>

#include "render/appearance/appearance_kinds.h"
#include "render/depth/item_config.h"
#include "world/catalogue/named_enum.h"

// Items that show one fixed picture, flipped at the odd quarters.

namespace twinnel::render {

namespace {

constexpr std::array<std::pair<world::ItemType, std::string_view>, 6> kFixedStills{{
    {world::ItemType::spikes, "spikes"},
    {world::ItemType::moveableDeadly, "fish.dead"},
    {world::ItemType::movingPlatform, "sandwich"},
    {world::ItemType::pushableBlock, "stepStool"},
    {world::ItemType::hushPuppy, "hushPuppy"},
    {world::ItemType::ball, "ball"},
}};

void buildFixedStill(AppearanceBuilder& builder, AppearanceMemory&) {
  // A type that is not in the table draws nothing, and a type listed twice would draw once per
  // entry.
  for (const auto& [type, name] : kFixedStills) {
    if (type == builder.item().type) builder.flippedStillOverTimes({name});
  }
}

std::string_view styleNameOf(const world::LiveItem& item) {
  if (const auto* sliding = configOf<world::SlidingBlockConfig>(item)) {
    // The book style uses its d2 picture. Every other sliding style is drawn under its own name.
    return sliding->style == world::SlidingBlockStyle::book ? "book.d2" : world::nameOf(sliding->style);
  }
  if (const auto* portable = configOf<world::PortableBlockConfig>(item)) return world::nameOf(portable->style);
  // With neither config, the default-constructed style for the item's type is used.
  return item.type == world::ItemType::slidingBlock ? world::nameOf(world::SlidingBlockStyle{})
                                                    : world::nameOf(world::PortableBlockStyle{});
}

void buildStyledStill(AppearanceBuilder& builder, AppearanceMemory&) {
  builder.still({styleNameOf(builder.item())}).flipX = builder.flipped();
}

void buildSceneryCrown(AppearanceBuilder& builder, AppearanceMemory&) {
  const auto* config = configOf<world::SceneryCrownConfig>(builder.item());
  // Without a config the crown shows ruradorari.
  const world::Planet planet = config != nullptr ? config->planet : world::Planet::ruradorari;
  builder.still({"crown.", world::nameOf(planet)}).flipX = builder.flipped();
}

void buildLift(AppearanceBuilder& builder, AppearanceMemory&) {
  // The lift animation and its static still share one pivot so that they line up.
  constexpr world::Xy kLiftPivot{12, 24};
  builder.animation({"lift"}).pivot = kLiftPivot;
  builder.still({"lift.static"}).pivot = kLiftPivot;
  builder.setFlip(builder.flipped());
}

}  // namespace

const AppearanceKind kFixedStillAppearance{quarterKey, buildFixedStill, nullptr};
const AppearanceKind kStyledStillAppearance{quarterKey, buildStyledStill, nullptr};
const AppearanceKind kSceneryCrownAppearance{quarterKey, buildSceneryCrown, nullptr};
const AppearanceKind kLiftAppearance{quarterKey, buildLift, nullptr};

}  // namespace twinnel::render
