#pragma once

#include <cstdint>
#include <vector>

#include "sound/synth/curve.h"
#include "sound/synth/oscillator.h"
#include "sound/synth/signal.h"

// The few kinds of noise the game makes, shared by its effects and the drums of its tunes, so
// that a bump in a room and a kick in a tune come from the same machine.

namespace twinnel::sound {

// The chip's plain beep: a tone struck at `hertz` and dying away over `seconds`.
Signal blip(Wave wave, double hertz, double seconds, double duty = 0.5);

// A struck tone whose pitch slides from one pitch to the other as it dies away.
Signal chirp(Wave wave, double fromHertz, double toHertz, double seconds, double duty = 0.5);

// A soft low knock: a triangle falling fast in pitch. Bumps, footfalls and the kick drum.
Signal thump(double fromHertz, double toHertz, double seconds);

// Noise shaped by `level`; for the chip's noises `hertz` sets how bright it is.
Signal noiseBurst(Wave noise, double hertz, double seconds, Curve level, std::uint32_t seed);

// A struck piece of metal: a few partials at unrelated ratios, each ringing for its own time,
// over a hard metallic tick.
Signal clang(double hertz, double seconds, std::uint32_t seed);

// A rush of air whose brightness follows `centre` (hertz over time) and whose loudness follows
// `level`: doors, jets, puffs.
Signal whoosh(double seconds, Curve centre, Curve level, std::uint32_t seed);

// A pitch that falls for ever: octaves of one wave sliding down together, each fading in at the
// top and out at the bottom. One period is `periodSeconds` long and seamless as a loop.
Signal endlessFall(Wave wave, double lowestHertz, double periodSeconds);

// A number from 0 up to 1 that looks random but is the same for the same seed and index: every
// sound renders the same at every build.
double fixedRandom(std::uint32_t seed, int index);

// Times (seconds) spread unevenly over `seconds`, `count` of them in order, the same for the same
// seed: the irregular grains of a scrape or the pops of bubbles.
std::vector<double> scatteredTimes(int count, double seconds, std::uint32_t seed);

}  // namespace twinnel::sound
