#pragma once

#include <vector>

#include "sound/synth/signal.h"

namespace twinnel::sound {

// The signal as a WAV file, mono 16-bit PCM at 48 kHz, for listening and measuring.
std::vector<unsigned char> encodeWav(const Signal& signal);

}  // namespace twinnel::sound
