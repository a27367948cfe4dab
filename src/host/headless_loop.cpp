#include "host/headless_loop.h"

namespace twinnel::host {

FixedFrameClock runHeadless(const LaunchOptions& options) {
  FixedFrameClock clock;
  for (int frame = 0; frame < options.frames.value_or(0); ++frame) clock.advance();
  return clock;
}

}  // namespace twinnel::host
