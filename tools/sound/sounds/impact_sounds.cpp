// Things meeting things: bumps, knocks, clangs and clinks, a splat, and a block crumbling away.

#include "sound/sounds/palette.h"
#include "sound/sounds/sound_descriptions.h"
#include "sound/synth/effects.h"
#include "sound/synth/envelope.h"
#include "sound/synth/filter.h"

namespace twinnel::sound::sounds {

namespace {

// One tap on glass: a high triangle and two of its unrelated overtones, each dying faster.
Signal glassTap(double hertz) {
  return mix({{blip(Wave::triangle, hertz, 0.25)},
              {blip(Wave::triangle, hertz * 2.32, 0.14), 0, 0.5},
              {blip(Wave::triangle, hertz * 4.25, 0.07), 0, 0.3}});
}

}  // namespace

Signal softBump() {
  return mix({{thump(140, 55, 0.15)}, {lowPass(noiseBurst(Wave::noise, 3000, 0.03, pluck(0.03), 51), 1200), 0, 0.4}});
}

// A rubber ball: a bouncy "boink" over a knock.
Signal ballHit() {
  return mix({{chirp(Wave::pulse, 520, 300, 0.2), 0, 0.5},
              {thump(260, 120, 0.12)},
              {noiseBurst(Wave::noise, 12000, 0.008, pluck(0.008), 52), 0, 0.3}});
}

Signal metalClang() { return mix({{clang(240, 0.8, 53)}, {thump(300, 150, 0.1), 0, 0.4}}); }

// Glass on glass: a tap and a quicker, higher one as it bounces.
Signal glassClink() { return mix({{glassTap(2637)}, {glassTap(3136), 0.045, 0.6}}); }

// A big drum struck once: a deep knock, the rattle of its skin, and a hollow note ringing inside.
Signal drum() {
  return mix({{thump(150, 68, 0.4)},
              {lowPass(noiseBurst(Wave::noise, 5000, 0.12, pluck(0.12), 54), 1500), 0, 0.35},
              {lowPass(blip(Wave::pulse, 98, 0.35), 500), 0, 0.3}});
}

// Dough hitting a wall: a wet burst going dull, a sagging note, a squelch.
Signal doughnutSplat() {
  return mix({{lowPass(noiseBurst(Wave::noise, 6000, 0.3, pluck(0.25), 55), sweep({{0, 5000}, {0.2, 300}}))},
              {chirp(Wave::pulse, 700, 120, 0.18, 0.25), 0, 0.4},
              {whoosh(0.15, sweep({{0, 400}, {0.15, 1600}}), pluck(0.15), 56), 0.05, 0.6}});
}

// A block crumbling: grains of rubble falling lower and lower over a dull collapse, gritty.
Signal destroy() {
  std::vector<Layer> rubble{{thump(120, 40, 0.35)}};
  const std::vector<double> times = scatteredTimes(9, 0.38, 57);
  for (std::size_t i = 0; i < times.size(); ++i) {
    const double brightness = 9000 - 800.0 * static_cast<double>(i);
    rubble.push_back({noiseBurst(Wave::noise, brightness, 0.09, pluck(0.09), 58 + static_cast<std::uint32_t>(i)),
                      times[i], 0.6 - 0.04 * static_cast<double>(i)});
  }
  return crushed(mix(std::move(rubble)), 24);
}

}  // namespace twinnel::sound::sounds
