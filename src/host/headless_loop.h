#pragma once

#include "host/launch_options.h"
#include "world/asset_source.h"

namespace twinnel::host {

// What a headless run did.
struct HeadlessOutcome {
  int frames = 0;
  double clockMs = 0;  // the game clock after the last frame
};

// Plays the game with no window, GPU or sound device; SDL is never started. Input comes from
// the script or recording the options name, if any, and every frame may be recorded. A
// recording runs all its frames; otherwise `--frames` frames run on the fixed 60 Hz clock, or
// for a script without `--frames`, frames until its last change has been played. The game state
// is written where `--dump-state` asks at the end. Settings and saves persist only in the
// folder `--data-dir` names. Throws the first error the game caught.
HeadlessOutcome runHeadless(const LaunchOptions& options, const world::AssetSource& assets);

}  // namespace twinnel::host
