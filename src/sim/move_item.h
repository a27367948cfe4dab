#pragma once

#include <optional>

#include "sim/move_context.h"
#include "world/geometry/records.h"
#include "world/room/item_handle.h"

namespace twinnel::sim {

struct MoveOptions {
  // A forceful push moves what it pushes by the whole overlap. By default only lifts push so.
  std::optional<bool> forceful;
};

// Moves the item by the whole displacement at once, reports every item its new box overlaps to
// the touch handler, and resolves the overlaps with solid items one at a time: backing the
// mover out, or pushing the other item along (recursively, up to eight items deep) and giving
// way by the rest. Free items that come down onto something stand on it, and new contacts are
// recorded. A blocked single-axis move may get a sideways nudge past a corner; the result says
// whether one was applied anywhere in the move or the pushes it caused.
bool moveItem(MoveContext& context, world::ItemHandle subject, const world::Xyz& displacement,
              const MoveOptions& options = {});

// The way out of `item` for a mover at `moverBox` that started its move at `startBox`. When the
// mover can push the item sideways and came mostly from the side it must leave by, it backs out
// along its own path instead, so that pushing diagonally does not slide it along the item.
world::Xyz resolutionVector(const world::Box& startBox, const world::Box& moverBox, const world::Box& item,
                            bool pushable);

}  // namespace twinnel::sim
