// The game's own tunes: the fanfare that starts a game and greets every crown, and the theme
// that loops under the crowns screen.

#include "sound/sounds/instruments.h"
#include "sound/sounds/sound_descriptions.h"

namespace twinnel::sound::sounds {

// Triumph in C: three quick calls and a leap, brass in two parts, a chord to finish.
Signal fanfare() {
  return play(
      {.beatsPerMinute = 132,
       .parts = {{melodic(kBrass), "G4 . G4 . G4 . C5 - - - - - E5 - G5 - | E5 - C5 - G5 - - - C6 - - - - - - -"},
                 {melodic(kBrass), "E4 . E4 . E4 . E4 - - - - - G4 - C5 - | C5 - G4 - E5 - - - E5 - - - - - - -", 0.6},
                 {melodic(kChords), ". . . . . . . . . . . . . . . . | . . . . . . . . C4+4+7 - - - - - - -", 0.4},
                 {melodic(kBass), "C3 . C3 . C3 . C2 - - - - - G2 - - - | C3 - - - G2 - - - C2 - - - - - - -"},
                 {drumKit(211), "s s s . s . k . . . . . s . s . | k . . . s . . . k s s s k . . ."}}},
      0.5);
}

// The theme, eight bars of A minor at 125 beats a minute (Am F C G | Am F G E): a climbing
// figure answered by a falling one, the second half reaching higher, the last bar's E leading
// back to the first. It loops seamlessly, so the crowns screen may stay open as long as it likes.
Signal intro() {
  return playLooped(
      {.beatsPerMinute = 125,
       .parts = {
           {melodic(kSinger),
            "A4 - C5 - E5 - - - D5 - C5 - B4 - C5 - | A4 - - - - - - - F4 - G4 - A4 - C5 - | "
            "G4 - - - E4 - G4 - C5 - - - B4 - C5 - | D5 - - - - - - - B4 - - - G4 - - - | "
            "A4 - C5 - E5 - - - A5 - G5 - E5 - C5 - | F5 - - - E5 - D5 - C5 - - - A4 - C5 - | "
            "B4 - - - D5 - G5 - F5 - - - E5 - D5 - | E5 - - - - - - - D5 - - - B4 - G#4 -"},
           {melodic(kChords),
            ". . A3+3+7 - . . A3+3+7 - . . A3+3+7 - . . A3+3+7 - | . . F3+4+7 - . . F3+4+7 - . . F3+4+7 - . . F3+4+7 - "
            "| "
            ". . C4+4+7 - . . C4+4+7 - . . C4+4+7 - . . C4+4+7 - | . . G3+4+7 - . . G3+4+7 - . . G3+4+7 - . . G3+4+7 - "
            "| "
            ". . A3+3+7 - . . A3+3+7 - . . A3+3+7 - . . A3+3+7 - | . . F3+4+7 - . . F3+4+7 - . . F3+4+7 - . . F3+4+7 - "
            "| "
            ". . G3+4+7 - . . G3+4+7 - . . G3+4+7 - . . G3+4+7 - | . . E3+4+7 - . . E3+4+7 - . . E3+4+7 - . . E3+4+7 -",
            0.35},
           {melodic(kBass),
            "A2 - A3 - E3 - A3 - A2 - A3 - E3 - A3 - | F2 - F3 - C3 - F3 - F2 - F3 - C3 - F3 - | "
            "C2 - C3 - G2 - C3 - C2 - C3 - G2 - C3 - | G2 - G3 - D3 - G3 - G2 - G3 - D3 - G3 - | "
            "A2 - A3 - E3 - A3 - A2 - A3 - E3 - A3 - | F2 - F3 - C3 - F3 - F2 - F3 - C3 - F3 - | "
            "G2 - G3 - D3 - G3 - G2 - G3 - D3 - G3 - | E2 - E3 - B2 - E3 - E2 - E3 - B2 - E3 -"},
           {drumKit(212),
            "k . h . s . h . k . k . s . h . | k . h . s . h . k . k . s . h . | "
            "k . h . s . h . k . k . s . h . | k . h . s . h . k . k . s . h . | "
            "k . h . s . h . k . k . s . h . | k . h . s . h . k . k . s . h . | "
            "k . h . s . h . k . k . s . h . | k . h . s . h . k . s . s s s s"}}});
}

}  // namespace twinnel::sound::sounds
