#pragma once

#include "host/frame_clock.h"
#include "host/launch_options.h"

namespace twinnel::host {

// Runs the requested frames on the fixed clock with no window, GPU or sound device; SDL is
// never started. Answers the clock as it stands after the last frame.
FixedFrameClock runHeadless(const LaunchOptions& options);

}  // namespace twinnel::host
