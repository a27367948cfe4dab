#pragma once

#include <optional>
#include <string>

#include "world/light/beam_trace.h"
#include "world/room/item_handle.h"
#include "world/room/live_room.h"

namespace twinnel::world {

// Writes a lamp's runs, in order, into its chain of beam items (`firstBeam`, then each beam's
// `next`). The chain's items are reused in order so that they keep their ids, and the renderer
// its sprites; runs past the chain's end get new items, and finishing removes the old chain's
// leftovers. Between writes the chain is half rewritten: finish before anything else reads it.
class BeamChainWriter {
 public:
  BeamChainWriter(LiveRoom& room, ItemHandle lamp);

  void write(const BeamRun& run);
  // Ends the chain after the last run written and removes the old chain's remaining items.
  void finish();

 private:
  // The beam item a chain link names, or none when the link is empty or names no beam.
  ItemHandle beamNamedBy(const std::optional<std::string>& link) const;
  // The link that names the item written after `beam`: the lamp's `firstBeam` for the first.
  std::optional<std::string>& linkAfter(ItemHandle beam);
  void reuse(ItemHandle beam, const BeamRun& run);
  ItemHandle create(const BeamRun& run);

  LiveRoom& room_;
  ItemHandle lamp_;
  ItemHandle oldChain_;             // the first old item not yet reused
  ItemHandle lastWritten_ = kNoItem;
};

}  // namespace twinnel::world
