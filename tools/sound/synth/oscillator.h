#pragma once

#include <cstdint>

#include "sound/synth/curve.h"
#include "sound/synth/signal.h"

// The sound chip: a handful of waves, the same few for every sound in the game, so that all
// of them sound like one machine.

namespace twinnel::sound {

enum class Wave {
  pulse,       // the tone's duty says how much of each cycle is high: 0.5 is a square
  triangle,    // soft and round: basses and flutes
  saw,         // bright and buzzing: motors and horns
  noise,       // the 8-bit kind: a 15-bit shift register stepped at the tone's pitch
  buzz,        // the same register in its short loop of 93 steps: a pitched, metallic noise
  whiteNoise,  // every sample new, whatever the pitch: air and hiss
};

// A slow wobble of pitch, `semitones` either way `rate` times a second, starting `delay` seconds
// into the tone and growing in over a tenth of a second, the way a singer adds it.
struct Vibrato {
  double semitones = 0;
  double rate = 0;
  double delay = 0;
};

struct Tone {
  Wave wave = Wave::pulse;
  double seconds = 0.1;
  Curve pitch = 440.0;  // hertz; for the two chip noises, how often the register steps
  Curve level = 1.0;
  Curve duty = 0.5;
  Vibrato vibrato{};
  std::uint32_t seed = 1;  // where a noise starts: two noises of different seeds differ
};

// The tone, `seconds` long, centred on zero. Edges of the pulse and saw are smoothed so high
// notes do not fold back into harsh, unrelated pitches.
Signal render(const Tone& tone);

}  // namespace twinnel::sound
