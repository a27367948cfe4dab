// Things moving against things: scrapes, a heavy block grinding, ice, and a rolling ball.

#include "sound/sounds/palette.h"
#include "sound/sounds/sound_descriptions.h"
#include "sound/synth/envelope.h"
#include "sound/synth/filter.h"
#include "sound/synth/loop_seam.h"

namespace twinnel::sound::sounds {

namespace {

// Friction sticks and slips: grains of rasping noise at uneven times over a low, steady rasp.
struct Friction {
  double period;
  int grains;
  double grainSeconds;
  double noiseHertz;  // how bright the noise of the surfaces is
  double bandHertz;   // the pitch the rasp rings at
  double bed;         // how loud the steady rasp is under the grains
  std::uint32_t seed;
};

Signal frictionLoop(const Friction& friction) {
  std::vector<Layer> grains;
  const std::vector<double> times = scatteredTimes(friction.grains, friction.period, friction.seed);
  for (std::size_t i = 0; i < times.size(); ++i) {
    const auto seed = friction.seed + 1 + static_cast<std::uint32_t>(i);
    const Curve rasp = line({{0, 0}, {friction.grainSeconds * 0.3, 1}, {friction.grainSeconds, 0}});
    grains.push_back({noiseBurst(Wave::noise, friction.noiseHertz, friction.grainSeconds, rasp, seed), times[i],
                      0.6 + 0.4 * fixedRandom(friction.seed, static_cast<int>(i) + 100)});
  }
  const Signal bed = steadyLoop(friction.period, [&](double seconds) {
    return noiseBurst(Wave::noise, friction.noiseHertz, seconds, 1.0, friction.seed + 99);
  });
  return bandPass(mix({{foldedLoop(mix(std::move(grains)), friction.period)}, {bed, 0, friction.bed}}),
                  friction.bandHertz, 1.2);
}

}  // namespace

Signal scrape() {
  return frictionLoop({.period = 0.6,
                       .grains = 9,
                       .grainSeconds = 0.07,
                       .noiseHertz = 7000,
                       .bandHertz = 1800,
                       .bed = 0.25,
                       .seed = 61});
}

// A heavy block dragged: slower, lower grains, and the stone's grumble beneath.
Signal heavyScrape() {
  const Signal grinding = frictionLoop({.period = 0.8,
                                        .grains = 7,
                                        .grainSeconds = 0.11,
                                        .noiseHertz = 2500,
                                        .bandHertz = 600,
                                        .bed = 0.35,
                                        .seed = 71});
  const Signal grumble = steadyLoop(
      0.8, [](double seconds) { return lowPass(noiseBurst(Wave::buzz, 180, seconds, wobble(0.3, 5), 81), 400); });
  return mix({{grinding}, {grumble, 0, 0.5}});
}

// Sliding on ice: a smooth, high hiss that swells and ebbs, and a faint singing whistle.
Signal iceSlide() {
  return steadyLoop(1.0, [](double seconds) {
    return mix({{highPass(noiseBurst(Wave::whiteNoise, 0, seconds, wobble(0.3, 2), 91), 3500)},
                {render({.wave = Wave::triangle,
                         .seconds = seconds,
                         .pitch = 2200,
                         .level = wobble(0.5, 1),
                         .vibrato = {.semitones = 0.3, .rate = 3}}),
                 0, 0.08}});
  });
}

// A ball rolling: a low rumble with the grit of the floor in it, and a bump each time its seam
// comes round.
Signal rollingBallLoop() {
  constexpr double kPeriod = 0.64;
  std::vector<Layer> bumps;
  for (int turn = 0; turn < 4; ++turn)
    bumps.push_back({thump(110, 70, 0.12), kPeriod / 4 * turn, turn % 2 == 0 ? 1 : 0.7});
  const Signal rumble = steadyLoop(kPeriod, [](double seconds) {
    return mix({{lowPass(noiseBurst(Wave::noise, 600, seconds, 1.0, 95), 250)},
                {highPass(noiseBurst(Wave::noise, 20000, seconds, 1.0, 96), 3000), 0, 0.3}});
  });
  return mix({{foldedLoop(mix(std::move(bumps)), kPeriod), 0, 0.7}, {rumble}});
}

}  // namespace twinnel::sound::sounds
