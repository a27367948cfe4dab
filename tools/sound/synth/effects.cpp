#include "sound/synth/effects.h"

#include <cmath>

namespace twinnel::sound {

Signal echo(Signal signal, double delaySeconds, double feedback, double wet) {
  const std::size_t delay = samplesIn(delaySeconds);
  if (delay == 0) return signal;
  // The repeats alone, built up from the dry sound, then added to it.
  Signal repeats(signal.size(), 0.0f);
  for (std::size_t n = delay; n < signal.size(); ++n)
    repeats[n] = static_cast<float>(signal[n - delay] + feedback * repeats[n - delay]);
  for (std::size_t n = 0; n < signal.size(); ++n) signal[n] += static_cast<float>(wet * repeats[n]);
  return signal;
}

Signal crushed(Signal signal, int levels) {
  const double step = 2.0 / levels;
  for (float& sample : signal) sample = static_cast<float>(std::round(sample / step) * step);
  return signal;
}

}  // namespace twinnel::sound
