#include "sound/sounds/palette.h"

#include <cmath>
#include <numbers>

#include "sound/synth/envelope.h"
#include "sound/synth/filter.h"
#include "sound/synth/loop_seam.h"

namespace twinnel::sound {

Signal blip(Wave wave, double hertz, double seconds, double duty) {
  return render({.wave = wave, .seconds = seconds, .pitch = hertz, .level = pluck(seconds), .duty = duty});
}

Signal chirp(Wave wave, double fromHertz, double toHertz, double seconds, double duty) {
  return render({.wave = wave,
                 .seconds = seconds,
                 .pitch = sweep({{0, fromHertz}, {seconds, toHertz}}),
                 .level = pluck(seconds),
                 .duty = duty});
}

Signal thump(double fromHertz, double toHertz, double seconds) {
  // The pitch falls in the first part of the knock and rests, as a struck skin does.
  return render({.wave = Wave::triangle,
                 .seconds = seconds,
                 .pitch = sweep({{0, fromHertz}, {seconds * 0.4, toHertz}}),
                 .level = pluck(seconds)});
}

Signal noiseBurst(Wave noise, double hertz, double seconds, Curve level, std::uint32_t seed) {
  return render({.wave = noise, .seconds = seconds, .pitch = hertz, .level = std::move(level), .seed = seed});
}

Signal clang(double hertz, double seconds, std::uint32_t seed) {
  // A free metal bar's overtones on soft triangles, and under them two squares a little apart
  // that beat against each other, so it shimmers.
  struct Partial {
    Wave wave;
    double ratio;
    double level;
    double ring;
  };
  constexpr Partial kPartials[] = {{Wave::pulse, 1.0, 0.5, 1.0},
                                   {Wave::pulse, 1.007, 0.35, 0.9},
                                   {Wave::triangle, 2.76, 0.8, 0.6},
                                   {Wave::triangle, 5.40, 0.55, 0.4},
                                   {Wave::triangle, 8.93, 0.35, 0.25}};
  std::vector<Layer> layers;
  for (const Partial& partial : kPartials)
    layers.push_back({blip(partial.wave, hertz * partial.ratio, seconds * partial.ring), 0, partial.level * 0.4});
  layers.push_back({noiseBurst(Wave::buzz, 24000, 0.03, pluck(0.03), seed), 0, 0.4});
  return lowPass(mix(std::move(layers)), 7000);
}

Signal whoosh(double seconds, Curve centre, Curve level, std::uint32_t seed) {
  return bandPass(noiseBurst(Wave::whiteNoise, 0, seconds, std::move(level), seed), centre, 1.5);
}

Signal endlessFall(Wave wave, double lowestHertz, double periodSeconds) {
  constexpr int kOctaves = 5;
  return steadyLoop(periodSeconds, [=](double seconds) {
    std::vector<Layer> octaves;
    for (int octave = 0; octave < kOctaves; ++octave) {
      // Where this voice is, in octaves above the lowest: it sinks one octave each period and
      // wraps round from the bottom to the top, where it is silent.
      const auto place = [=](double t) {
        const double wrapped = std::fmod(octave - t / periodSeconds, static_cast<double>(kOctaves));
        return wrapped < 0 ? wrapped + kOctaves : wrapped;
      };
      octaves.push_back({render({.wave = wave,
                                 .seconds = seconds,
                                 .pitch = Curve([=](double t) { return lowestHertz * std::exp2(place(t)); }),
                                 .level = Curve([=](double t) {
                                   return 0.5 - 0.5 * std::cos(2 * std::numbers::pi * place(t) / kOctaves);
                                 })})});
    }
    return mix(std::move(octaves));
  });
}

double fixedRandom(std::uint32_t seed, int index) {
  // SplitMix64's finaliser over the seed and index.
  std::uint64_t bits = (static_cast<std::uint64_t>(seed) << 32) ^ static_cast<std::uint32_t>(index);
  bits += 0x9e3779b97f4a7c15ull;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9ull;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebull;
  bits ^= bits >> 31;
  return static_cast<double>(bits >> 11) / 9007199254740992.0;
}

std::vector<double> scatteredTimes(int count, double seconds, std::uint32_t seed) {
  std::vector<double> times;
  const double slot = seconds / count;
  for (int i = 0; i < count; ++i) times.push_back(slot * (i + 0.8 * fixedRandom(seed, i)));
  return times;
}

}  // namespace twinnel::sound
