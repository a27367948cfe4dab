#pragma once

#include <optional>
#include <string>

#include "render/appearance/appearance_context.h"
#include "world/room/live_item.h"

// Which pictures shadows are made of: the shape each receiver clips the shadows on it to, and
// the shape each caster throws at this quarter.

namespace twinnel::render {

// A picture from the shadow sheet, placed over the item's own sprite.
struct ShadowPicture {
  std::string id;
  bool animated = false;
  bool flipX = false;
  double raise = 0;  // pixels up
  friend bool operator==(const ShadowPicture&, const ShadowPicture&) = default;
};

// Whether shadows show on the item at all: floors that are there, and the types with a mask.
bool receivesShadows(const world::LiveItem& receiver);

// The shape a receiver clips the shadows on it to; none for floors, which show them whole.
std::optional<ShadowPicture> shadowMaskOf(const world::LiveItem& receiver, const AppearanceContext& context);

// The shadow the caster throws at this quarter, mirrored as its art is; none when it casts none.
std::optional<ShadowPicture> castShadowPicture(const world::LiveItem& caster, const world::Xy& quarter);

}  // namespace twinnel::render
