// Rewards: picking things up, a rabbit's gift, a crown's sparkle, and a hush puppy vanishing.

#include "sound/sounds/instruments.h"
#include "sound/sounds/palette.h"
#include "sound/sounds/sound_descriptions.h"
#include "sound/synth/effects.h"
#include "sound/synth/envelope.h"
#include "sound/synth/filter.h"

namespace twinnel::sound::sounds {

// Got it: a quick arpeggio up two octaves of C.
Signal collectedItem() {
  return play({.beatsPerMinute = 300, .parts = {{melodic(kSinger), "C6 E6 G6 C7 - - - -"}}}, 0.1);
}

// A rabbit's gift: a longer run up G major, a turn at the top, with a triangle beneath.
Signal collectedRabbit() {
  return play({.beatsPerMinute = 375,
               .parts = {{melodic(kChords), "G5 B5 D6 G6 A6 B6 - - G6 B6 D7 - - - - -"},
                         {melodic(kFlute), "G4 . . . D5 . . . G5 - - - - - - -", 0.8}}},
              0.1);
}

// A crown's sparkle: bright pings at uneven times, up high in a pentatonic scale, echoing.
Signal crownSparkle() {
  constexpr double kScale[] = {2093, 2349.3, 2637, 3136, 3520, 4186};
  std::vector<Layer> pings;
  const std::vector<double> times = scatteredTimes(10, 0.55, 151);
  for (std::size_t i = 0; i < times.size(); ++i) {
    const double hertz = kScale[static_cast<int>(fixedRandom(152, static_cast<int>(i)) * std::size(kScale))];
    pings.push_back(
        {blip(i % 2 == 0 ? Wave::triangle : Wave::pulse, hertz, 0.15, 0.125), times[i], i % 2 == 0 ? 1 : 0.4});
  }
  pings.push_back({Signal(samplesIn(0.9), 0.0f)});  // room for the echoes
  return echo(mix(std::move(pings)), 0.11, 0.45, 0.6);
}

// Poof: a puff of smoke and a few notes tumbling down after it.
Signal hushPuppyVanish() {
  std::vector<Layer> parts{
      {lowPass(noiseBurst(Wave::whiteNoise, 0, 0.35, pluck(0.35), 153), sweep({{0, 3000}, {0.35, 400}}))}};
  constexpr double kTumble[] = {1568, 1174.7, 880, 659.3};
  for (int i = 0; i < 4; ++i) parts.push_back({blip(Wave::pulse, kTumble[i], 0.12, 0.125), 0.05 + 0.07 * i, 0.4});
  parts.push_back({Signal(samplesIn(0.6), 0.0f)});  // room for the echoes
  return echo(mix(std::move(parts)), 0.08, 0.35, 0.4);
}

}  // namespace twinnel::sound::sounds
