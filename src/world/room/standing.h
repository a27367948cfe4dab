#pragma once

#include <span>

#include "world/room/live_room.h"

// Which item rests on which: the relations, and the rules that test and choose them.

namespace twinnel::world {

inline constexpr double kStandingTolerance = 0.001;

// Records `above` as resting on `below`, remembering its previous support. Fails with
// above's id + " can't stand on " + below's id + " - its standingOn is not extensible" when
// below refuses riders.
void startStandingOn(LiveRoom& room, ItemHandle above, ItemHandle below);

// Ends the item's relation with its support, if it has one, stamping both with the room time.
void stopStandingOn(LiveRoom& room, ItemHandle item);

// Whether `a` rests on `b`: their footprints overlap and b's top lies within the tolerance of
// a's bottom. A rising item rests on nothing.
bool isStandingOn(const LiveItem& a, const LiveItem& b, double tolerance = kStandingTolerance);

// The candidate `item` rests on: lowest collision priority first, then the larger footprint
// overlap, then the earlier candidate. kNoItem when none qualifies.
ItemHandle findSupport(const LiveRoom& room, ItemHandle item, std::span<const ItemHandle> candidates);

}  // namespace twinnel::world
