/*
 * Builds the Instrument callables that tunes play. melodic renders each note with the voicing's
 * wave, envelope and vibrato, cycling a chord's pitches once per 60 Hz frame and optionally
 * scooping up into the note. drumKit maps one-letter tokens to fixed hits and throws Error for
 * anything else.
 */
#include "sound/sounds/instruments.h"

#include <cmath>
#include <string>

#include "sound/sounds/palette.h"
#include "sound/synth/filter.h"
#include "world/error.h"

namespace twinnel::sound {

namespace {

// The chip plays a chord by cycling its notes once per frame of a 60 Hz screen.
constexpr double kChordStepSeconds = 1.0 / 60;
// A scoop reaches the note's pitch over 40 ms.
constexpr double kScoopSeconds = 0.04;

Curve pitchCurve(const std::vector<double>& pitches, double scoop) {
  // A single pitch is held; several are stepped in turn every 1/60 s.
  Curve pitch = pitches.size() == 1 ? Curve(pitches.front()) : stepped(pitches, kChordStepSeconds);
  if (scoop == 0) return pitch;
  // Multiplies by a ratio swept from 2^(-scoop/12) up to 1. For kBrass, scoop 1 starts about 0.944
  // of the note, a semitone below.
  return pitch * sweep({{0, std::exp2(-scoop / 12)}, {kScoopSeconds, 1}});
}

Signal drumHit(char drum, std::uint32_t seed) {
  // Each hit is built from the kit's seed, and the snare, hat and chain use offsets 0, 1 and 3 of
  // it.
  switch (drum) {
    case 'k':
      return thump(170, 48, 0.2);
    case 's':
      return mix({{noiseBurst(Wave::noise, 14000, 0.16, pluck(0.16), seed), 0, 0.7}, {thump(240, 170, 0.08), 0, 0.6}});
    case 'h':
      return highPass(noiseBurst(Wave::noise, 48000, 0.04, pluck(0.04), seed + 1), 6000);
    case 't':
      return thump(200, 95, 0.3);
    case 'b':
      return thump(420, 330, 0.14);
    case 'c':
      return scaled(clang(520, 0.35, seed + 3), 0.8);
    default:
      // The default case is for letters outside the kit.
      throw Error("\"" + std::string(1, drum) + "\" is not a drum of the kit");
  }
}

}  // namespace

Instrument melodic(const Voicing& voicing) {
  // The voicing is captured by value, so the instrument outlives its argument.
  return [voicing](const Note& note) {
    return render({.wave = voicing.wave,
                   .seconds = note.seconds + voicing.adsr.release,
                   .pitch = pitchCurve(pitchesOf(note.token), voicing.scoop),
                   .level = held(voicing.adsr, note.seconds),
                   .duty = voicing.duty,
                   .vibrato = voicing.vibrato});
  };
}

Instrument drumKit(std::uint32_t seed) {
  return [seed](const Note& note) {
    // This rejects empty and multi-letter tokens before the first character is read.
    if (note.token.size() != 1) throw Error("\"" + std::string(note.token) + "\" is not a drum of the kit");
    return drumHit(note.token[0], seed);
  };
}

}  // namespace twinnel::sound
