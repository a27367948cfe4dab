/*
 * Builds level curves: a struck note that falls from full, and a held note that rises, decays to
 * its sustain and releases. Both return zero before time zero and after the sound has died.
 */
#include "sound/synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace twinnel::sound {

namespace {

constexpr double kRiseSeconds = 0.002;
// ln(1000): an exponential fall over this many time constants is 60 dB down, below hearing
// under anything else that plays.
constexpr double kSixtyDecibels = 6.907755;

double whileHeld(const Adsr& adsr, double seconds) {
  if (seconds < adsr.attack) return seconds / adsr.attack;
  const double falling = (seconds - adsr.attack) / std::max(adsr.decay, 1e-6);
  // The decay uses half the sixty-decibel rate, so at the decay's end about 3% of the distance
  // above the sustain level remains.
  return adsr.sustain + (1 - adsr.sustain) * std::exp(-kSixtyDecibels * falling / 2);
}

}  // namespace

Curve pluck(double seconds) {
  return Curve([seconds](double t) {
    if (t < 0 || t >= seconds) return 0.0;
    return std::min(1.0, t / kRiseSeconds) * std::exp(-kSixtyDecibels * t / seconds);
  });
}

Curve held(const Adsr& adsr, double heldSeconds) {
  return Curve([adsr, heldSeconds](double t) {
    if (t < 0) return 0.0;
    if (t < heldSeconds) return whileHeld(adsr, t);
    const double releasing = (t - heldSeconds) / std::max(adsr.release, 1e-6);
    if (releasing >= 1) return 0.0;
    // The release starts from the level reached at the moment of letting go, so there is no jump.
    // The (1 − releasing) factor brings it to exactly zero at the release's end.
    return whileHeld(adsr, heldSeconds) * std::exp(-kSixtyDecibels * releasing) * (1 - releasing);
  });
}

}  // namespace twinnel::sound
