#pragma once

#include "sound/synth/curve.h"
#include "sound/synth/signal.h"

// Filters that shape a sound's brightness, their corner moving over time if asked. `resonance`
// is the filter's Q: 0.707 is plain, higher rings at the corner.

namespace twinnel::sound {

Signal lowPass(Signal signal, const Curve& cutoff, double resonance = 0.707);
Signal highPass(Signal signal, const Curve& cutoff, double resonance = 0.707);
// Keeps a band around `centre`, narrower as the resonance rises: voices, whistles, rattles.
Signal bandPass(Signal signal, const Curve& centre, double resonance = 2);

}  // namespace twinnel::sound
