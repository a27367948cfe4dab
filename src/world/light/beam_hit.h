#pragma once

#include "world/light/beam_frame.h"
#include "world/room/item_handle.h"
#include "world/room/live_room.h"

namespace twinnel::world {

// What a run of light meets first, and how far from its start.
struct BeamHit {
  ItemHandle item = kNoItem;            // none when nothing lies within reach
  double distance = kLongestBeamRunPx;  // the longest run when nothing was hit
};

// The nearest item that stops light in the frame, leaving `source` and every beam aside. Walks
// the index's cells along the run and gives up on cells beyond the best hit so far, so a long
// run in a full room stays cheap; among equally near items the first met wins.
BeamHit findBeamHit(const LiveRoom& room, ItemHandle source, const BeamFrame& frame);

}  // namespace twinnel::world
