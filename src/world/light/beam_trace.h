#pragma once

#include <optional>

#include "world/geometry/records.h"
#include "world/room/item_handle.h"
#include "world/room/item_payloads.h"
#include "world/room/live_room.h"

namespace twinnel::world {

// One straight run of light, as its beam item shows it.
struct BeamRun {
  Box box;
  Xyz direction;
  BeamEnd end = BeamEnd::none;
  friend bool operator==(const BeamRun&, const BeamRun&) = default;
};

// Where the light goes on after a mirror turned it.
struct BeamReflection {
  ItemHandle mirror = kNoItem;
  Xyz direction;
};

// One straight stretch of a trace: its run (none when the light is blocked where it starts)
// and the reflection the trace continues from, if the stretch ended on a mirror.
struct BeamStretch {
  std::optional<BeamRun> run;
  std::optional<BeamReflection> reflection;
};

// Light leaving `source` along the horizontal unit vector `direction` at height `z`, up to the
// nearest item that stops it. Only a mirror covering the whole cross-section turns it.
BeamStretch traceBeamStretch(const LiveRoom& room, ItemHandle source, const Xyz& direction, double z);

// Mirrors facing each other would turn light round for ever, so a trace gives up after this
// many stretches. A trace that does not loop meets each mirror at most once from each of the
// four directions, so 64 stretches serve every room of up to 15 mirrors in full.
inline constexpr int kMaxStretchesPerBeam = 64;

// The whole path of one beam from `source`, handing each run to `takeRun` in order. `takeRun`
// may change the room's beam items: the trace keeps no reference into the room across it, and
// beams never stop light.
template <typename TakeRun>
void traceBeam(const LiveRoom& room, ItemHandle source, Xyz direction, double z, TakeRun&& takeRun) {
  for (int stretch = 0; stretch < kMaxStretchesPerBeam; ++stretch) {
    const BeamStretch traced = traceBeamStretch(room, source, direction, z);
    if (traced.run) takeRun(*traced.run);
    if (!traced.reflection) return;
    source = traced.reflection->mirror;
    direction = traced.reflection->direction;
  }
}

}  // namespace twinnel::world
