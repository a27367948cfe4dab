#include "render/appearance/appearance_kinds.h"
#include "render/appearance/mirror_number.h"
#include "render/depth/item_config.h"

// Mirrors: the glass between a base and a cap, drawn as the camera sees its diagonal. Seen
// square on, the glass gets a front over it, and the reflections go between the two.

namespace twinnel::render {

namespace {

AppearanceKey mirrorKey(const world::LiveItem& item, const AppearanceContext& context) {
  return {.quarter = &context.quarter, .art = mirrorNumber(item, context)};
}

void buildMirror(AppearanceBuilder& builder, AppearanceMemory&) {
  const world::LiveItem& item = builder.item();
  const int number = mirrorNumber(item, builder.context());
  builder.still({"mirror.bottom"});
  overTimes(builder.still({"mirror.d", directionDigit(number)}), item, builder.context());
  if (isFaceOn(number)) builder.still({"mirror.d3.front"}).label = kInFrontOfGlass;
  SpriteDescriptor& top = builder.still({"mirror.top"});
  top.y = (1 - repeatCountsOf(item).z) * kStackRaise;
  if (isFaceOn(number)) top.label = kInFrontOfGlass;
  // The square-on view serves every quarter as drawn; only the diagonal views mirror at odd ones.
  if (!isFaceOn(number)) builder.setFlip(builder.flipped());
}

}  // namespace

const AppearanceKind kMirrorAppearance{mirrorKey, buildMirror, nullptr};

}  // namespace twinnel::render
