/*
 * Turns a tune's written parts into sound. scoreOf splits each part into step tokens and asks the
 * part's instrument for one layer per note, placed at its start time with the part's gain. play
 * mixes these layers and cuts the result to the tune's length plus a ring, while playLooped folds
 * the mix into one period. pitchesOf turns a note token into hertz for instruments to use.
 */
#include "sound/synth/sequencer.h"

#include <charconv>
#include <cmath>
#include <string>

#include "sound/synth/loop_seam.h"
#include "world/error.h"

namespace twinnel::sound {

namespace {

std::vector<std::string_view> tokensOf(std::string_view steps) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  while (at < steps.size()) {
    const std::size_t start = steps.find_first_not_of(" \n\t", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(steps.find_first_of(" \n\t", start), steps.size());
    const std::string_view token = steps.substr(start, end - start);
    // Bar lines are dropped here, so they never count as steps.
    if (token != "|") tokens.push_back(token);
    at = end;
  }
  return tokens;
}

bool isHold(std::string_view token) { return token == "-"; }
bool isRest(std::string_view token) { return token == "."; }

// Every part laid out note by note, and how many steps the tune lasts.
struct Score {
  std::vector<Layer> notes;
  std::size_t steps = 0;
};

Score scoreOf(const Tune& tune) {
  Score score;
  const double step = stepSeconds(tune);
  for (std::size_t partIndex = 0; partIndex < tune.parts.size(); ++partIndex) {
    const Part& part = tune.parts[partIndex];
    const std::vector<std::string_view> tokens = tokensOf(part.steps);
    // The first part sets the step count that every later part must match.
    if (partIndex == 0) score.steps = tokens.size();
    if (tokens.size() != score.steps)
      throw Error("part " + std::to_string(partIndex + 1) + " of a tune has " + std::to_string(tokens.size()) +
                  " steps where the first has " + std::to_string(score.steps));
    for (std::size_t start = 0; start < tokens.size(); ++start) {
      // A hold with no note before it, such as a leading "-", is silent like a rest.
      if (isHold(tokens[start]) || isRest(tokens[start])) continue;
      std::size_t length = 1;
      while (start + length < tokens.size() && isHold(tokens[start + length])) ++length;
      try {
        score.notes.push_back({part.instrument({tokens[start], static_cast<double>(length) * step}),
                               static_cast<double>(start) * step, part.gain});
      } catch (const std::exception& failure) {
        // Wraps the instrument's error with the step and part, both counted from 1.
        throw Error("step " + std::to_string(start + 1) + " of part " + std::to_string(partIndex + 1) + " of a tune",
                    failure);
      }
    }
  }
  return score;
}

}  // namespace

// At 120 beats a minute and 4 steps a beat, a step lasts 0.125 s.
double stepSeconds(const Tune& tune) { return 60.0 / tune.beatsPerMinute / tune.stepsPerBeat; }

Signal play(const Tune& tune, double ringSeconds) {
  Score score = scoreOf(tune);
  Signal sound = mix(std::move(score.notes));
  // The resize cuts off any sound past the ring time and pads with silence if the mix is shorter.
  sound.resize(samplesIn(static_cast<double>(score.steps) * stepSeconds(tune) + ringSeconds), 0.0f);
  return sound;
}

Signal playLooped(const Tune& tune) {
  Score score = scoreOf(tune);
  // The period is exactly the steps' length, so whatever rings beyond it is folded over the start.
  return foldedLoop(mix(std::move(score.notes)), static_cast<double>(score.steps) * stepSeconds(tune));
}

std::vector<double> pitchesOf(std::string_view token) {
  static constexpr int kSemitonesFromC[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const auto notANote = [&] { return Error("\"" + std::string(token) + "\" is not a note"); };
  // The size check guarantees that token[1] exists for the accidental test below.
  if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') throw notANote();
  int semitone = kSemitonesFromC[token[0] - 'A'];
  std::size_t at = 1;
  // A flat can leave C below zero: "Cb4" gives semitone −1, the same pitch as B3.
  if (token[at] == '#' || token[at] == 'b') semitone += token[at++] == '#' ? 1 : -1;
  int octave = 0;
  const char* end = token.data() + token.size();
  auto [next, failure] = std::from_chars(token.data() + at, end, octave);
  if (failure != std::errc()) throw notANote();
  // For "A4", semitone 9 and octave 4 give 12 × 5 + 9 = 69, which is 440 Hz.
  const int midiNote = 12 * (octave + 1) + semitone;
  std::vector<double> pitches{440.0 * std::exp2((midiNote - 69) / 12.0)};
  while (next != end) {
    int above = 0;
    if (*next != '+') throw notANote();
    const auto [after, badInterval] = std::from_chars(next + 1, end, above);
    if (badInterval != std::errc()) throw notANote();
    // Each interval is measured from the root: "A3+3+7" adds the notes 3 and 7 semitones above A3.
    pitches.push_back(pitches.front() * std::exp2(above / 12.0));
    next = after;
  }
  return pitches;
}

}  // namespace twinnel::sound
