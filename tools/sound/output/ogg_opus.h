#pragma once

#include <string_view>
#include <vector>

#include "sound/synth/signal.h"

namespace twinnel::sound {

// The signal as an Ogg Opus file, mono at 48 kHz, titled `title`. Its length is kept to the
// sample: the encoder's lead-in is marked for the decoder to skip.
std::vector<unsigned char> encodeOggOpus(const Signal& signal, std::string_view title);

}  // namespace twinnel::sound
