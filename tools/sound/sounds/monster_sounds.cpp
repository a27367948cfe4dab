// The monsters: robots that glitch, whir, hum and spot you; the hovering menace and its turn;
// jetpacks; a bubbling robot; a monkey, an elephant, and the hooter of a fired doughnut.

#include <cmath>

#include "sound/sounds/palette.h"
#include "sound/sounds/sound_descriptions.h"
#include "sound/synth/envelope.h"
#include "sound/synth/filter.h"
#include "sound/synth/loop_seam.h"

namespace twinnel::sound::sounds {

namespace {

// A creature's call: a pulse through a band shaped like a mouth or trunk.
Signal call(const Signal& voice, double mouthHertz) {
  return mix({{bandPass(voice, mouthHertz, 1.2)}, {lowPass(voice, mouthHertz * 2), 0, 0.4}});
}

// A jet's roar: air and a low rumble, fluttering.
Signal jetRoar(double seconds, const Curve& level, std::uint32_t seed) {
  const Curve flutter = level * wobble(0.15, 20);
  return mix({{lowPass(noiseBurst(Wave::whiteNoise, 0, seconds, flutter, seed), 1500)},
              {lowPass(noiseBurst(Wave::noise, 400, seconds, flutter, seed + 1), 300), 0, 0.8}});
}

}  // namespace

// A computer on legs: chattering bleeps at random pitches and widths, with gaps.
Signal glitchRobot() {
  constexpr double kPeriod = 0.64;
  constexpr int kBleeps = 16;
  constexpr double kScale[] = {880, 987.8, 1174.7, 1318.5, 1568, 1760, 2349.3, 2637};
  constexpr double kDuties[] = {0.125, 0.25, 0.5};
  std::vector<Layer> bleeps;
  for (int i = 0; i < kBleeps; ++i) {
    if (fixedRandom(131, i) < 0.2) continue;
    const double hertz = kScale[static_cast<int>(fixedRandom(132, i) * std::size(kScale))];
    const double duty = kDuties[static_cast<int>(fixedRandom(133, i) * std::size(kDuties))];
    bleeps.push_back({blip(Wave::pulse, hertz, 0.05, duty), kPeriod / kBleeps * i, 0.5});
    if (fixedRandom(134, i) < 0.3)
      bleeps.push_back({noiseBurst(Wave::buzz, 20000, 0.01, pluck(0.01), 135), kPeriod / kBleeps * i, 0.3});
  }
  return foldedLoop(mix(std::move(bleeps)), kPeriod);
}

// Gears and a motor, ratcheting as they go.
Signal robotWhirLoop() {
  return steadyLoop(0.4, [](double seconds) {
    const Curve ratchet = wobble(0.5, 25);
    return mix({{bandPass(render({.wave = Wave::saw, .seconds = seconds, .pitch = 220, .level = ratchet}), 900, 1.5)},
                {bandPass(noiseBurst(Wave::buzz, 1500, seconds, ratchet, 136), 1800, 1.5), 0, 0.3}});
  });
}

// Mains hum: 50 Hz and the buzz of its harmonics, with a partial 1 Hz sharp beating slowly
// against them, and the faint crackle of a transformer.
Signal lowHum() {
  return steadyLoop(1.0, [](double seconds) {
    return mix({{render({.wave = Wave::triangle, .seconds = seconds, .pitch = 50})},
                {lowPass(render({.wave = Wave::pulse, .seconds = seconds, .pitch = 100, .duty = 0.25}), 1200), 0, 0.5},
                {render({.wave = Wave::triangle, .seconds = seconds, .pitch = 101}), 0, 0.3},
                {highPass(noiseBurst(Wave::noise, 30000, seconds, 1.0, 146), 4000), 0, 0.04}});
  });
}

// Spotted: two quick bleeps, the second higher, over a buzz.
Signal detect() {
  return mix({{blip(Wave::pulse, 1760, 0.09)},
              {blip(Wave::triangle, 880, 0.09), 0, 0.5},
              {blip(Wave::pulse, 2349.3, 0.22), 0.1},
              {blip(Wave::triangle, 1174.7, 0.22), 0.1, 0.5}});
}

// Hovering menace: a low, thin pulse warbling too fast to be a voice, throbbing.
Signal mojoLoop() {
  return steadyLoop(0.8, [](double seconds) {
    return lowPass(render({.wave = Wave::pulse,
                           .seconds = seconds,
                           .pitch = 82,
                           .level = wobble(0.5, 2.5),
                           .duty = 0.125,
                           .vibrato = {.semitones = 1, .rate = 30}}),
                   1500);
  });
}

// Turning on its base: a ratchet of four clicks and a grunt falling away.
Signal mojoTurn() {
  std::vector<Layer> parts{{lowPass(chirp(Wave::pulse, 300, 180, 0.28, 0.125), 2000), 0, 0.6}};
  for (int click = 0; click < 4; ++click)
    parts.push_back({noiseBurst(Wave::buzz, 6000, 0.02, pluck(0.02), 137), 0.05 * click, 0.5});
  return mix(std::move(parts));
}

Signal jetpackLoop() {
  return steadyLoop(0.6, [](double seconds) { return jetRoar(seconds, 1.0, 138); });
}

// Swinging round: the jet swells and a rush of air sweeps past.
Signal jetpackTurnaround() {
  const Curve swell = line({{0, 0}, {0.15, 1}, {0.4, 0}});
  return mix(
      {{whoosh(0.4, sweep({{0, 500}, {0.18, 3500}, {0.4, 900}}), swell, 139)}, {jetRoar(0.4, swell, 140), 0, 0.6}});
}

// Bubbles rising and popping at uneven times over a low, fizzing gurgle.
Signal bubbleRobotLoop() {
  constexpr double kPeriod = 0.96;
  std::vector<Layer> bubbles;
  const std::vector<double> times = scatteredTimes(12, kPeriod, 141);
  for (std::size_t i = 0; i < times.size(); ++i) {
    const int index = static_cast<int>(i);
    const double hertz = 250 + 450 * fixedRandom(142, index);
    bubbles.push_back(
        {chirp(Wave::triangle, hertz, hertz * 2.5, 0.05 + 0.04 * fixedRandom(143, index)), times[i], 0.6});
  }
  const Signal gurgle = steadyLoop(kPeriod, [](double seconds) {
    return mix({{lowPass(noiseBurst(Wave::noise, 300, seconds, wobble(0.6, 7), 144), 400)},
                {highPass(noiseBurst(Wave::whiteNoise, 0, seconds, wobble(0.5, 11), 147), 5000), 0, 0.25}});
  });
  return mix({{foldedLoop(mix(std::move(bubbles)), kPeriod)}, {gurgle, 0, 0.4}});
}

// "Ook-eek!": a chattering call, up and then higher.
Signal monkeyTurn() {
  const Signal ook = render({.wave = Wave::pulse,
                             .seconds = 0.12,
                             .pitch = sweep({{0, 450}, {0.12, 700}}),
                             .level = pluck(0.14),
                             .duty = 0.25});
  const Signal eek = render({.wave = Wave::pulse,
                             .seconds = 0.18,
                             .pitch = sweep({{0, 1100}, {0.18, 800}}),
                             .level = pluck(0.2),
                             .duty = 0.25,
                             .vibrato = {.semitones = 1, .rate = 18}});
  return call(mix({{ook}, {eek, 0.14}}), 1200);
}

// A trumpeting elephant: a brassy note scooping up a ninth, wavering, with a growl in it.
Signal elephantHoot() {
  const Curve pitch = sweep({{0, 250}, {0.25, 520}, {0.7, 520}, {0.9, 440}});
  const Curve swell = line({{0, 0}, {0.2, 1}, {0.7, 0.8}, {0.9, 0}});
  const Vibrato waver{.semitones = 0.5, .rate = 7, .delay = 0.25};
  const Signal trunk = mix(
      {{render({.wave = Wave::saw, .seconds = 0.9, .pitch = pitch, .level = swell, .vibrato = waver})},
       {render({.wave = Wave::pulse, .seconds = 0.9, .pitch = pitch, .level = swell, .duty = 0.3, .vibrato = waver}), 0,
        0.5},
       {noiseBurst(Wave::buzz, 150, 0.9, swell, 145), 0, 0.2}});
  return call(trunk, 1000);
}

// A clown's horn: two honks, each scooping up to its note.
Signal hooter() {
  const auto honk = [] {
    return render({.wave = Wave::pulse,
                   .seconds = 0.24,
                   .pitch = sweep({{0, 300}, {0.04, 349}}),
                   .level = held({.attack = 0.01, .decay = 0.05, .sustain = 0.9, .release = 0.05}, 0.19),
                   .duty = 0.35});
  };
  return call(mix({{honk()}, {honk(), 0.3}}), 1100);
}

}  // namespace twinnel::sound::sounds
