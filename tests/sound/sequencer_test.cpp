#include "sound/synth/sequencer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/error.h"

namespace twinnel::sound {
namespace {

struct PitchCase {
  std::string_view token;
  std::vector<double> hertz;
};

constexpr double kTolerance = 0.01;

TEST(Sequencer, ReadsNotesAndChords) {
  const PitchCase cases[] = {
      {"A4", {440}},      {"C4", {261.626}}, {"F#5", {739.989}},
      {"Bb3", {233.082}}, {"E2", {82.407}},  {"A3+3+7", {220, 261.626, 329.628}},
  };
  for (const PitchCase& note : cases) {
    const std::vector<double> pitches = pitchesOf(note.token);
    ASSERT_EQ(pitches.size(), note.hertz.size()) << note.token;
    for (std::size_t i = 0; i < pitches.size(); ++i) EXPECT_NEAR(pitches[i], note.hertz[i], kTolerance) << note.token;
  }
}

TEST(Sequencer, RefusesWhatIsNotANote) {
  for (const std::string_view token : {"H4", "C", "c4", "A4+", "A4x", "-"}) {
    EXPECT_THROW(pitchesOf(token), Error) << token;
  }
}

// An instrument that plays every note as one sample holding its length in steps, so a test
// reads back where each note started and how long it was held.
Instrument recorder(double step) {
  return [step](const Note& note) { return Signal{static_cast<float>(note.seconds / step)}; };
}

TEST(Sequencer, HoldsNotesOverTiesAndSkipsRestsAndBars) {
  const Tune tune{.beatsPerMinute = 150, .stepsPerBeat = 4, .parts = {{recorder(0.1), "C4 - - . | E4 . G4 -"}}};
  ASSERT_DOUBLE_EQ(stepSeconds(tune), 0.1);
  const Signal played = play(tune, 0);
  ASSERT_EQ(played.size(), samplesIn(0.8));
  EXPECT_FLOAT_EQ(played[0], 3);
  EXPECT_FLOAT_EQ(played[samplesIn(0.4)], 1);
  EXPECT_FLOAT_EQ(played[samplesIn(0.6)], 2);
}

TEST(Sequencer, LoopsLetNotesRingOnOverTheStart) {
  const Instrument ringing = [](const Note&) { return Signal(samplesIn(0.3), 1.0f); };
  const Signal looped = playLooped({.beatsPerMinute = 150, .parts = {{ringing, ". C4"}}});
  ASSERT_EQ(looped.size(), samplesIn(0.2));
  // The note sounds from 0.1 s to 0.4 s: its middle wraps round over the loop's first half, and
  // its end over its second half, where the note itself sounds too.
  EXPECT_FLOAT_EQ(looped.front(), 1);
  EXPECT_FLOAT_EQ(looped.back(), 2);
}

TEST(Sequencer, RefusesPartsOfDifferentLengths) {
  const Tune tune{.parts = {{recorder(0.125), "C4 D4 E4"}, {recorder(0.125), "C3 -"}}};
  EXPECT_THROW(play(tune, 0), Error);
}

TEST(Sequencer, SaysWhereABadNoteIs) {
  const Tune tune{.parts = {{recorder(0.125), "C4 D4"},
                            {[](const Note& note) { return Signal(pitchesOf(note.token).size()); }, ". Q4"}}};
  try {
    play(tune, 0);
    FAIL() << "a bad note was played";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "step 2 of part 2 of a tune");
    ASSERT_NE(error.cause(), nullptr);
    EXPECT_EQ(error.cause()->message(), "\"Q4\" is not a note");
  }
}

}  // namespace
}  // namespace twinnel::sound
