// The heroes: their footsteps, jumps, the notes they answer with when the player swops to them,
// their dismay, carrying, and falling.

#include "sound/sounds/instruments.h"
#include "sound/sounds/palette.h"
#include "sound/sounds/sound_descriptions.h"
#include "sound/synth/envelope.h"
#include "sound/synth/filter.h"
#include "sound/synth/loop_seam.h"

namespace twinnel::sound::sounds {

namespace {

// How a hero walks: two footfalls a period, left and right, the second a touch lower. The
// period starts between steps, so the loop's seam falls in the quiet.
struct Gait {
  double period;
  double heelHertz;  // where the knock of the heel settles
  double soleHertz;  // how bright the scuff of the sole is
  double scuff;      // how loud the scuff is beside the knock
  double clink;      // how loud the rattle of armour is on each step
  std::uint32_t seed;
};

Signal footfall(const Gait& gait, double pitch, std::uint32_t seed) {
  std::vector<Layer> parts{
      {thump(gait.heelHertz * 2.4 * pitch, gait.heelHertz * pitch, 0.1)},
      {bandPass(noiseBurst(Wave::noise, gait.soleHertz, 0.05, pluck(0.05), seed), 3000, 0.7), 0.004, gait.scuff}};
  if (gait.clink > 0) parts.push_back({highPass(clang(1400 * pitch, 0.12, seed), 900), 0.01, gait.clink});
  return mix(std::move(parts));
}

Signal footsteps(const Gait& gait) {
  return foldedLoop(mix({{footfall(gait, 1.0, gait.seed), gait.period * 0.15},
                         {footfall(gait, 0.9, gait.seed + 1), gait.period * 0.65}}),
                    gait.period);
}

// Pushing off: a springy slide up three times in pitch, an octave of triangle beneath it and a
// puff of air from the feet.
Signal pushOff(double fromHertz, double duty, double seconds, std::uint32_t seed) {
  return mix({{chirp(Wave::pulse, fromHertz, fromHertz * 3, seconds, duty), 0, 0.7},
              {chirp(Wave::triangle, fromHertz / 2, fromHertz * 1.5, seconds), 0, 0.6},
              {highPass(noiseBurst(Wave::noise, 20000, 0.04, pluck(0.04), seed), 3000), 0, 0.3}});
}

// Still rising: one arpeggio climbing round and round.
Signal climbing(double beatsPerMinute, const Voicing& voicing, std::string notes) {
  return playLooped({.beatsPerMinute = beatsPerMinute, .parts = {{melodic(voicing), std::move(notes)}}});
}

// Wind rushing past a falling body, steady enough to loop.
Signal fallingWind(double periodSeconds, double centreHertz, std::uint32_t seed) {
  return steadyLoop(periodSeconds,
                    [=](double seconds) { return whoosh(seconds, centreHertz, wobble(0.3, 3 / periodSeconds), seed); });
}

// The hero's answer on being chosen: a phrase of two notes, sung by the hero's own voicing.
constexpr double kAnswerBeatsPerMinute = 200;

}  // namespace

Signal zozoWalk() {
  return footsteps({.period = 0.48, .heelHertz = 95, .soleHertz = 9000, .scuff = 0.5, .clink = 0, .seed = 11});
}

Signal virozWalk() {
  return footsteps({.period = 0.56, .heelHertz = 62, .soleHertz = 4500, .scuff = 0.7, .clink = 0.12, .seed = 21});
}

Signal zozoJumpStart() { return pushOff(330, 0.25, 0.16, 12); }

Signal virozJumpStart() { return pushOff(170, 0.5, 0.2, 22); }

Signal zozoJumping() { return climbing(250, kHarpsichord, "E5 G#5 B5 E6"); }

Signal virozJumping() { return climbing(187.5, kMallet, "C4 E4 G4 C5"); }

Signal zozoAccent() {
  return play({.beatsPerMinute = kAnswerBeatsPerMinute, .parts = {{melodic(kSinger), "E5 B5 - -"}}}, 0.06);
}

Signal virozAccent() {
  return play({.beatsPerMinute = kAnswerBeatsPerMinute, .parts = {{melodic(kBrass), "D4 G3 - - -"}}}, 0.03);
}

// Both heroes at once, each singing their own part, in harmony.
Signal twinnelAccent() {
  return play({.beatsPerMinute = kAnswerBeatsPerMinute,
               .parts = {{melodic(kSinger), "E5 B5 - - - -"}, {melodic(kBrass), "G4 D5 - - - -", 0.8}}},
              0.05);
}

// "Uh-oh": a short vowel and a longer one a fourth below, sagging and trembling, through a
// mouth-shaped band.
Signal uhOh() {
  const Signal uh = render({.wave = Wave::pulse,
                            .seconds = 0.22,
                            .pitch = sweep({{0, 392}, {0.2, 370}}),
                            .level = held({.attack = 0.01, .decay = 0.05, .sustain = 0.8, .release = 0.05}, 0.17),
                            .duty = 0.3});
  const Signal oh = render({.wave = Wave::pulse,
                            .seconds = 0.52,
                            .pitch = sweep({{0, 300}, {0.5, 255}}),
                            .level = held({.attack = 0.02, .decay = 0.1, .sustain = 0.85, .release = 0.12}, 0.4),
                            .duty = 0.4,
                            .vibrato = {.semitones = 0.4, .rate = 6, .delay = 0.1}});
  const Signal voice = mix({{uh}, {oh, 0.27}});
  return mix({{lowPass(voice, 1800), 0, 0.7}, {bandPass(voice, 800, 1.5), 0, 0.6}});
}

// Lifting something: a quick sweep up and a tock as it settles.
Signal carry() {
  return mix({{chirp(Wave::triangle, 350, 900, 0.14)},
              {whoosh(0.12, sweep({{0, 1500}, {0.12, 5000}}), pluck(0.12), 31), 0, 0.5},
              {blip(Wave::pulse, 1320, 0.1, 0.125), 0.11, 0.4}});
}

// Falling: a whistle that drops for ever, through rushing wind.
Signal fall() {
  return mix({{endlessFall(Wave::triangle, 220, 1.0), 0, 0.6}, {fallingWind(1.0, 1100, 41), 0, 0.5}});
}

// Zide drifts down: a slower, softer falling whistle, an octave up, and a gentler breeze.
Signal glide() {
  return mix({{endlessFall(Wave::triangle, 440, 1.2), 0, 0.35}, {fallingWind(1.2, 2600, 42), 0, 0.7}});
}

}  // namespace twinnel::sound::sounds
