#pragma once

#include <vector>

#include "sound/synth/signal.h"

// How loud each frequency is in a short stretch of sound, for drawing spectrograms.

namespace twinnel::sound {

// The level in decibels (0 for a full-scale sine) of each of `size` / 2 frequency bands, evenly
// spaced from 0 to half the sample rate, of the `size` samples centred on `centre`, seen through
// a Hann window. `size` is a power of two; samples outside the signal count as silence.
std::vector<double> spectrumAt(const Signal& signal, std::size_t centre, std::size_t size);

}  // namespace twinnel::sound
