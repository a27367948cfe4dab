#pragma once

#include <span>

#include "render/depth/render_box.h"
#include "world/geometry/records.h"
#include "world/room/live_item.h"

// Where shadows fall: which items are over a receiver, whether full blocks hide it completely,
// and where a caster's shadow lands on the receiver's top.

namespace twinnel::render {

// The column over the receiver's top that casters must reach into.
world::Box spaceAbove(const world::Box& receiver);

// Whether the caster's box reaches into that column: over some of the receiver's footprint, its
// bottom at the receiver's top or above. A box beside the receiver, like a near wall along a
// floor's edge, casts nothing on it: its shadow would land off the receiver's top, darkening the
// floor's front edges.
bool reachesInto(const world::Box& caster, const world::Box& space);

// Whether the boxes (already moved by their shadow offsets) together cover the receiver's whole
// footprint, reaching past it on at least two sides.
bool shadowsCoverFootprint(const world::Box& receiver, std::span<const world::Box> casters);

// The world offset from an item's box corner to the corner its sprite is drawn for; zero for
// the surfaces that draw their own whole extent.
world::Xyz nearCornerWorldOffset(const world::LiveItem& item, const std::optional<RenderBox>& renderBox,
                                 const world::Xy& quarter);

// Where the caster's shadow is drawn, relative to the receiver's sprite origin, snapped to
// whole pixels like item positions.
world::Xy shadowPosition(const world::Box& caster, const world::Xyz& casterNearCorner,
                         const world::Xyz& casterShadowOffset, const world::Box& receiver,
                         const world::Xyz& receiverNearCorner, const world::Xy& quarter);

}  // namespace twinnel::render
