// The planets' room-entry tunes: each its own little melody and mood, four to five seconds long.
// Drum parts use the kit's letters (instruments.h).

#include "sound/sounds/instruments.h"
#include "sound/sounds/sound_descriptions.h"
#include "sound/synth/effects.h"

namespace twinnel::sound::sounds {

// The emperor's castle: a stately herald's call in D major, brass over a snare's march.
Signal ruradorari() {
  return play(
      {.beatsPerMinute = 108,
       .parts = {{melodic(kBrass), "D5 - - F#5 A5 - - - D6 - - - A5 - F#5 - | G5 - - E5 C#5 - - - D5 - - - - - - -"},
                 {melodic(kSinger), "A4 - - D5 F#5 - - - F#5 - - - F#5 - D5 - | E5 - - C#5 A4 - - - F#4 - - - - - - -",
                  0.45},
                 {melodic(kBass), "D3 - - - D3 - - - B2 - - - F#2 - - - | G2 - - - A2 - - - D2 - - - - - - -"},
                 {drumKit(201), "s . s s k . . . s . s s k . . . | s . s s k . s . k . . . . . . ."}}},
      0.6);
}

// Shelves of books and a cowboy on the wall: a jaunty gallop in F on a harpsichord.
Signal bookworld() {
  return play({.beatsPerMinute = 120,
               .stepsPerBeat = 3,
               .parts = {{melodic(kHarpsichord), "C5 . A4 C5 . F5 A5 . G5 F5 . C5 | D5 . F5 E5 . G5 F5 . C5 F5 - -"},
                         {melodic(kBass), "F2 . . C3 . . F2 . . C3 . . | Bb2 . . C3 . . F2 . C3 F2 . ."},
                         {drumKit(202), "b . b b . b b . b b . b | b . b b . b k . . k . ."}}},
              0.5);
}

// Sand and gilded coffins: a snake charmer's reed in E's double harmonic scale, over a drone
// and a hand drum.
Signal egyptus() {
  return play(
      {.beatsPerMinute = 110,
       .parts = {{melodic(kReed),
                  "E5 - F5 - G#5 - - - A5 G#5 F5 - E5 - - - | B5 - C6 - B5 A5 G#5 - F5 - G#5 F5 E5 - - -"},
                 {melodic(kBass), "E2 - - - - - - - - - - - - - - - | - - - - - - - - - - - - - - - -", 0.5},
                 {melodic(kChords), "E3+7 - - - - - - - - - - - - - - - | - - - - - - - - - - - - - - - -", 0.15},
                 {drumKit(203), "t . b b t . b . t . b b t . b . | t . b b t . b . t b b b t . . ."}}},
      0.6);
}

// Stalls and awnings: a bustling, skipping tune in G with a flattened seventh, on mallets, with
// chords on the off-beats.
Signal market() {
  return play(
      {.beatsPerMinute = 140,
       .parts = {{melodic(kMallet),
                  "G5 . B5 . D6 . B5 C6 . A5 . F5 E5 F5 G5 . | E5 . G5 . F5 D5 . B4 . C5 . D5 G5 - - ."},
                 {melodic(kChords),
                  ". . G4+4+7 . . . G4+4+7 . . . F4+4+7 . . . G4+4+7 . | . . C4+4+7 . . . C4+4+7 . . . D4+4+7 . G4+4+7 "
                  "- - .",
                  0.35},
                 {melodic(kBass), "G2 . . G2 . . D3 . G2 . . G2 . . F2 . | C3 . . C3 . . D3 . D2 . . D2 G2 . . ."},
                 {drumKit(204), "k . h s . h k h k . h s . h k h | k . h s . h k h k . s s k . . ."}}},
      0.5);
}

// The moon base: floating arpeggios in F Lydian under a slow flute, echoing through the hull.
Signal moonbase() {
  const Signal tune =
      play({.beatsPerMinute = 112,
            .parts = {{melodic(kMallet),
                       "F4 A4 C5 E5 G5 E5 C5 A4 F4 A4 C5 E5 G5 E5 C5 A4 | G4 B4 D5 G5 B5 G5 D5 B4 F4 A4 C5 E5 A5 - - -",
                       0.6},
                      {melodic(kFlute), "E6 - - - - - - - B5 - - - C6 - - - | D6 - - - B5 - - - A5 - - - - - - -"},
                      {melodic(kBass), "F2 - - - - - - - - - - - - - - - | G2 - - - - - - - F2 - - - - - - -"}}},
           0.9);
  return echo(tune, 0.4, 0.35, 0.35);
}

// The penitentiary: a heavy, dragging lament in C minor, the bass sinking a semitone at a
// time, and chains struck on the off-beats.
Signal penitentiary() {
  return play({.beatsPerMinute = 84,
               .stepsPerBeat = 2,
               .parts = {{melodic(kSinger), "G4 - Ab4 G4 F4 - Eb4 - D4 - C4 -"},
                         {melodic(kBass), "C3 - B2 - Bb2 - A2 - Ab2 - G2 -"},
                         {melodic(kChords), "C4+3+7 - - - . . . . G3+4+7 - - -", 0.3},
                         {drumKit(205), "k . c . k . c . k . c ."}}},
              0.7);
}

// The savannah: a bright pentatonic call in C over tom-toms, full of daring.
Signal safari() {
  return play(
      {.beatsPerMinute = 128,
       .parts = {{melodic(kSinger), "G5 . E5 G5 . A5 . G5 E5 . D5 . C5 . . . | D5 . E5 . G5 . A5 . C6 . A5 G5 - - - -"},
                 {melodic(kBass), "C3 . . G2 . . C3 . C3 . . G2 . . C3 . | F2 . . C3 . . F2 . C3 . . G2 C3 - - -"},
                 {drumKit(206), "k . b . t b . b k . b . t . b b | k . b . t b . b k b b b t . . ."}}},
      0.5);
}

}  // namespace twinnel::sound::sounds
