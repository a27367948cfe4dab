#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sound/synth/signal.h"

// Tunes for the chip: parts played together, each one voice stepping through its notes at the
// tune's tempo. A part is written one token a step:
//   C4  F#5  Bb3   a note, A4 being 440 Hz
//   A3+3+7         a chord as the chip plays one: the note and those 3 and 7 semitones above,
//                  taken in turn so fast they blend
//   k  s  h        in a drum part, the drum to hit (the drum kit names its drums)
//   -              the note before goes on
//   .              silence
//   |              a bar line, for the reader only

namespace twinnel::sound {

// One note as the instrument is asked to play it: the token as written and how long it is held.
struct Note {
  std::string_view token;
  double seconds = 0;
};

// Plays one note; its sound may ring on past the time the note is held.
using Instrument = std::function<Signal(const Note&)>;

struct Part {
  Instrument instrument;
  std::string steps;
  double gain = 1;
};

struct Tune {
  double beatsPerMinute = 120;
  int stepsPerBeat = 4;
  std::vector<Part> parts;
};

double stepSeconds(const Tune& tune);

// The tune from its first step to `ringSeconds` after its last, so the last notes die away.
// Every part must have as many steps as the others.
Signal play(const Tune& tune, double ringSeconds);

// One time round the tune as a loop: the notes that ring on past its end sound over its start.
Signal playLooped(const Tune& tune);

// The pitch of a written note in hertz, and of each note of its chord (one entry for a plain
// note). Throws Error for anything that is not a note.
std::vector<double> pitchesOf(std::string_view token);

}  // namespace twinnel::sound
