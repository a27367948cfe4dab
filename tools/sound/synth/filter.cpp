/*
 * Filters a signal in place through one state-variable filter, returning its low, high or band
 * output. The corner curve is read again at every sample, so the coefficients are recomputed each
 * time, while the two state values carry over from sample to sample.
 */
#include "sound/synth/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace twinnel::sound {

namespace {

enum class Band { low, high, pass };

// A state-variable filter in its trapezoidal form: stable however fast the corner moves.
Signal filtered(Signal signal, const Curve& corner, double resonance, Band band) {
  // A resonance below 0.1 is treated as 0.1, so the damping never exceeds 10.
  const double damping = 1 / std::max(resonance, 0.1);
  double state1 = 0;
  double state2 = 0;
  for (std::size_t n = 0; n < signal.size(); ++n) {
    // The corner is kept between 10 Hz and 0.45 of the sample rate, so the tangent below stays
    // finite and positive.
    const double hertz = std::clamp(corner(static_cast<double>(n) / kSampleRate), 10.0, 0.45 * kSampleRate);
    const double g = std::tan(std::numbers::pi * hertz / kSampleRate);
    const double a1 = 1 / (1 + g * (g + damping));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double input = signal[n];
    const double v3 = input - state2;
    const double v1 = a1 * state1 + a2 * v3;
    const double v2 = state2 + a2 * state1 + a3 * v3;
    state1 = 2 * v1 - state1;
    state2 = 2 * v2 - state2;
    // The high band is what remains of the input once the damped band and the low band are taken
    // away.
    const double output = band == Band::low ? v2 : band == Band::pass ? v1 : input - damping * v1 - v2;
    signal[n] = static_cast<float>(output);
  }
  return signal;
}

}  // namespace

Signal lowPass(Signal signal, const Curve& cutoff, double resonance) {
  return filtered(std::move(signal), cutoff, resonance, Band::low);
}

Signal highPass(Signal signal, const Curve& cutoff, double resonance) {
  return filtered(std::move(signal), cutoff, resonance, Band::high);
}

Signal bandPass(Signal signal, const Curve& centre, double resonance) {
  return filtered(std::move(signal), centre, resonance, Band::pass);
}

}  // namespace twinnel::sound
