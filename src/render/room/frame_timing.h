#pragma once

namespace twinnel::render {

// The frame's time, as the animations see it.
struct FrameTiming {
  double elapsedMs = 0;    // already multiplied by the game speed
  double speedFactor = 1;  // the game speed
  bool paused = false;
};

}  // namespace twinnel::render
