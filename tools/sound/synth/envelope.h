#pragma once

#include "sound/synth/curve.h"

// Level curves: how loud a tone is over its life.

namespace twinnel::sound {

// Struck: full at once (after a 2 ms rise, so nothing clicks) and falling away exponentially,
// 60 dB down and silent at `seconds`.
Curve pluck(double seconds);

// Played for as long as a key is held: rises over `attack`, falls over `decay` to `sustain`, and
// when the key is let go falls away over `release`.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.6;
  double release = 0.08;
};

// The level of a key held for `heldSeconds`; it has died away at heldSeconds + release.
Curve held(const Adsr& adsr, double heldSeconds);

}  // namespace twinnel::sound
