#pragma once

#include <cstdint>

#include "sound/synth/envelope.h"
#include "sound/synth/oscillator.h"
#include "sound/synth/sequencer.h"

// The instruments of the game's tunes, all played on the chip's own waves.

namespace twinnel::sound {

// How a melodic part sounds: its wave, how its notes start and end, its vibrato, and how far
// below each note (in semitones) it scoops up from, quickly, as brass and voices do.
struct Voicing {
  Wave wave = Wave::pulse;
  double duty = 0.5;
  Adsr adsr{};
  Vibrato vibrato{};
  double scoop = 0;
};

// Plays notes and chords (see sequencer.h) with the voicing.
Instrument melodic(const Voicing& voicing);

// The drums, one letter each: k kick, s snare, h hat, t low tom, b high tom, c a chain struck
// against stone.
Instrument drumKit(std::uint32_t seed);

// The voicings the tunes share.
inline constexpr Voicing kSinger{.wave = Wave::pulse,
                                 .duty = 0.25,
                                 .adsr = {.attack = 0.006, .decay = 0.15, .sustain = 0.65, .release = 0.2},
                                 .vibrato = {.semitones = 0.18, .rate = 5.5, .delay = 0.15}};
inline constexpr Voicing kBrass{.wave = Wave::pulse,
                                .duty = 0.5,
                                .adsr = {.attack = 0.02, .decay = 0.2, .sustain = 0.75, .release = 0.25},
                                .vibrato = {.semitones = 0.12, .rate = 6, .delay = 0.2},
                                .scoop = 1};
inline constexpr Voicing kHarpsichord{
    .wave = Wave::pulse, .duty = 0.125, .adsr = {.attack = 0.002, .decay = 0.35, .sustain = 0, .release = 0.05}};
inline constexpr Voicing kFlute{.wave = Wave::triangle,
                                .adsr = {.attack = 0.03, .decay = 0.2, .sustain = 0.8, .release = 0.3},
                                .vibrato = {.semitones = 0.25, .rate = 5, .delay = 0.1}};
inline constexpr Voicing kReed{.wave = Wave::pulse,
                               .duty = 0.125,
                               .adsr = {.attack = 0.015, .decay = 0.1, .sustain = 0.8, .release = 0.06},
                               .vibrato = {.semitones = 0.3, .rate = 6.5, .delay = 0.08}};
inline constexpr Voicing kMallet{.wave = Wave::triangle,
                                 .adsr = {.attack = 0.002, .decay = 0.4, .sustain = 0, .release = 0.06}};
inline constexpr Voicing kBass{.wave = Wave::triangle,
                               .adsr = {.attack = 0.004, .decay = 0.2, .sustain = 0.85, .release = 0.08}};
inline constexpr Voicing kChords{
    .wave = Wave::pulse, .duty = 0.125, .adsr = {.attack = 0.004, .decay = 0.12, .sustain = 0.5, .release = 0.05}};

}  // namespace twinnel::sound
