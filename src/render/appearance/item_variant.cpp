/*
 * Picks at most one variant suffix for an item's sprite names and appends it only where the
 * sheet's texture variants list it for that name. itemVariantSuffix reads the live item and the
 * context. appendVariant checks the suffix against variantSuffixesFor, so a name without that
 * variant is left as it is.
 */
#include "render/appearance/item_variant.h"

#include <algorithm>

#include "render/depth/item_config.h"
#include "render/sprites/texture_variants.h"

namespace twinnel::render {

namespace {

bool switchedOff(const world::LiveItem& item) {
  // The first payload type found decides; an item with none of these payloads is never switched
  // off.
  if (const auto* monster = payloadOf<world::MonsterPayload>(item)) return !monster->activated;
  if (const auto* charles = payloadOf<world::CharlesPayload>(item)) return !charles->activated;
  if (const auto* conveyor = payloadOf<world::ConveyorPayload>(item)) return conveyor->disabled;
  return false;
}

bool stunnedByDoughnut(const world::LiveItem& item) {
  const auto* monster = payloadOf<world::MonsterPayload>(item);
  return monster != nullptr && monster->busyLickingDoughnutsOffFace;
}

}  // namespace

std::string_view itemVariantSuffix(const world::LiveItem& item, const AppearanceContext& context) {
  // A reflection outranks every other variant, so a stunned monster seen in a mirror takes
  // mirrorReflection.
  if (context.reflection) return "mirrorReflection";
  if (stunnedByDoughnut(item)) return "doughnutted";
  if (switchedOff(item)) return "deactivated";
  if (item.type == world::ItemType::sceneryPlayer) return "sceneryPlayer";
  return {};
}

void appendVariant(std::string& name, std::string_view suffix) {
  // An empty suffix leaves the name untouched without looking up its variants.
  if (suffix.empty()) return;
  const std::vector<std::string_view> variants = variantSuffixesFor(name);
  if (std::find(variants.begin(), variants.end(), suffix) == variants.end()) return;
  name += '.';
  name += suffix;
}

}  // namespace twinnel::render
