// Ways in and out: doors, the moon base's airlock doors, teleporting, and the teleporter's
// warning siren.

#include <cmath>
#include <numbers>

#include "sound/sounds/palette.h"
#include "sound/sounds/sound_descriptions.h"
#include "sound/synth/effects.h"
#include "sound/synth/envelope.h"
#include "sound/synth/filter.h"
#include "sound/synth/loop_seam.h"

namespace twinnel::sound::sounds {

namespace {

// A teleporter's shimmer: a thin pulse racing through a chord as its pitch sweeps, glittering
// air around it, and the whole echoing as if the room were larger than it is.
Signal shimmer(const Curve& pitch, const std::vector<double>& chord, const Curve& level, std::uint32_t seed) {
  constexpr double kSeconds = 0.9;
  const Signal tone = render({.wave = Wave::pulse,
                              .seconds = kSeconds,
                              .pitch = pitch * stepped(chord, 1.0 / 40),
                              .level = level,
                              .duty = 0.125});
  const Signal glitter = highPass(noiseBurst(Wave::whiteNoise, 0, kSeconds, level, seed), 6000);
  return echo(mix({{tone}, {glitter, 0, 0.3}}), 0.09, 0.4, 0.5);
}

}  // namespace

// A door sliding: air pushed aside, rising and falling, and the latch at the end.
Signal door() {
  return mix({{whoosh(0.42, sweep({{0, 500}, {0.2, 2200}, {0.4, 700}}),
                      line({{0, 0}, {0.12, 1}, {0.32, 0.8}, {0.42, 0}}), 121)},
              {thump(160, 80, 0.1), 0.33, 0.7},
              {noiseBurst(Wave::buzz, 12000, 0.015, pluck(0.015), 122), 0.33, 0.4}});
}

// An airlock: the latch, a rising tone, and the hiss of air evening out.
Signal moonbaseDoor() {
  return mix({{lowPass(clang(900, 0.15, 123), 5000), 0, 0.5},
              {chirp(Wave::pulse, 300, 900, 0.25, 0.125), 0.02, 0.4},
              {highPass(noiseBurst(Wave::whiteNoise, 0, 0.5, line({{0, 0}, {0.03, 1}, {0.5, 0}}), 124), 2500), 0.08}});
}

// Arriving: a sparkle climbing up through a major chord, and a chime as the body is whole.
Signal teleportIn() {
  return mix({{shimmer(sweep({{0, 180}, {0.7, 1500}}), {1, 1.25, 1.5, 2}, line({{0, 0}, {0.55, 1}, {0.75, 0}}), 125)},
              {blip(Wave::triangle, 2093, 0.25), 0.6, 0.5}});
}

// Leaving: a chime as the body goes, then a sparkle sinking through a minor chord.
Signal teleportOut() {
  return mix(
      {{blip(Wave::triangle, 1568, 0.25), 0, 0.5},
       {shimmer(sweep({{0, 1500}, {0.7, 150}}), {2, 1.5, 1.19, 1}, line({{0, 1}, {0.1, 1}, {0.75, 0}}), 126), 0.02}});
}

// A siren wailing up and down twice a period: get off, or be sent away.
Signal teleportWarningSiren() {
  return steadyLoop(1.0, [](double seconds) {
    const Curve wail(
        [](double t) { return 660 * std::exp2(7.0 / 12 * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * 2 * t))); });
    return lowPass(
        mix({{render({.wave = Wave::pulse, .seconds = seconds, .pitch = wail})},
             {render({.wave = Wave::pulse, .seconds = seconds, .pitch = wail * 1.004, .duty = 0.25}), 0, 0.6}}),
        4000);
  });
}

}  // namespace twinnel::sound::sounds
