#include "world/light/lamp_beams.h"

#include <algorithm>
#include <iterator>
#include <variant>
#include <vector>

#include "world/error.h"
#include "world/geometry/direction_vectors.h"
#include "world/geometry/units.h"
#include "world/light/beam_chain.h"
#include "world/light/beam_trace.h"

namespace twinnel::world {

namespace {

// The first beam clears the lamp's bottom by 2 pixels; the next ones follow a block apart.
constexpr double kFirstBeamHeightPx = 2;
constexpr double kBeamSpacingPx = blockSizePx.z;

// What the traces need of the lamp, copied: writing beams adds items, which may move the lamp's storage.
struct LampLight {
  bool activated = false;
  Xyz direction;
  double bottom = 0;
  double blocksHigh = 0;
};

LampLight lampLightOf(const LiveItem& lamp) {
  const auto* config = std::get_if<LampConfig>(&lamp.config);
  const auto* state = std::get_if<LampPayload>(&lamp.payload);
  if (config == nullptr || state == nullptr) throw Error("Item " + lamp.id + " is not a lamp and casts no beams");
  return {state->activated, unitVectorOf(config->direction), lamp.box().z, repeatCounts(config->times).z};
}

}  // namespace

void rebuildLampBeams(LiveRoom& room, ItemHandle lamp) {
  const LampLight light = lampLightOf(room.item(lamp));
  BeamChainWriter chain(room, lamp);
  if (light.activated) {
    for (int block = 0; block < light.blocksHigh; ++block) {
      const double z = light.bottom + kBeamSpacingPx * block + kFirstBeamHeightPx;
      traceBeam(room, lamp, light.direction, z, [&chain](const BeamRun& run) { chain.write(run); });
    }
  }
  chain.finish();
}

void castEveryLampsBeams(LiveRoom& room) {
  // Casting adds items to the room, so the lamps are listed first.
  std::vector<ItemHandle> lamps;
  std::ranges::copy_if(room.itemsInOrder(), std::back_inserter(lamps),
                       [&room](ItemHandle handle) { return room.item(handle).type == ItemType::lamp; });
  for (const ItemHandle lamp : lamps) rebuildLampBeams(room, lamp);
}

}  // namespace twinnel::world
