#include "sound/synth/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace twinnel::sound {

namespace {

// The correction that turns a jump of the naive wave into a smooth step two samples wide
// (polynomial band-limited step); `phase` is the distance past the jump, in cycles.
double smoothedStep(double phase, double increment) {
  if (phase < increment) {
    const double x = phase / increment;
    return x + x - x * x - 1;
  }
  if (phase > 1 - increment) {
    const double x = (phase - 1) / increment;
    return x * x + x + x + 1;
  }
  return 0;
}

// The chip's noise register: 15 bits, fed back from bit 0 and bit 1 (the long sequence) or bit 6
// (the short one).
class NoiseRegister {
 public:
  NoiseRegister(std::uint32_t seed, int tap) : bits_(1 + seed % 0x7ffe), tap_(tap) {}
  void step() {
    const std::uint32_t feedback = (bits_ ^ (bits_ >> tap_)) & 1u;
    bits_ = (bits_ >> 1) | (feedback << 14);
  }
  double output() const { return (bits_ & 1u) != 0 ? 1.0 : -1.0; }

 private:
  std::uint32_t bits_;
  int tap_;
};

class WhiteNoise {
 public:
  explicit WhiteNoise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
    if (state_ == 0) state_ = 1;
  }
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1;
  }

 private:
  std::uint32_t state_;
};

double vibratoRatio(const Vibrato& vibrato, double seconds) {
  if (vibrato.semitones == 0 || seconds < vibrato.delay) return 1;
  const double since = seconds - vibrato.delay;
  const double depth = vibrato.semitones * std::min(1.0, since / 0.1);
  return std::exp2(depth / 12 * std::sin(2 * std::numbers::pi * vibrato.rate * since));
}

}  // namespace

Signal render(const Tone& tone) {
  Signal out(samplesIn(tone.seconds));
  NoiseRegister noise(tone.seed, tone.wave == Wave::buzz ? 6 : 1);
  WhiteNoise white(tone.seed);
  const bool chipNoise = tone.wave == Wave::noise || tone.wave == Wave::buzz;
  double phase = 0;
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    const double frequency = std::max(0.0, tone.pitch(t) * vibratoRatio(tone.vibrato, t));
    const double increment = std::min(frequency / kSampleRate, 0.45);
    double value = 0;
    switch (tone.wave) {
      case Wave::pulse: {
        const double duty = std::clamp(tone.duty(t), 0.02, 0.98);
        value = (phase < duty ? 1.0 : -1.0) + smoothedStep(phase, increment) -
                smoothedStep(std::fmod(phase + 1 - duty, 1.0), increment);
        value -= 2 * duty - 1;  // a thin pulse sits off centre; bring it back
        break;
      }
      case Wave::triangle:
        // Starts at zero, rising, so a tone begins without a jump.
        value = 1 - 4 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
        break;
      case Wave::saw:
        value = 2 * phase - 1 - smoothedStep(phase, increment);
        break;
      case Wave::noise:
      case Wave::buzz:
        value = noise.output();
        break;
      case Wave::whiteNoise:
        value = white.next();
        break;
    }
    out[n] = static_cast<float>(value * tone.level(t));
    // The noise register may step more than once a sample; the waves' phase only wraps.
    phase += chipNoise ? frequency / kSampleRate : increment;
    for (; phase >= 1; phase -= 1)
      if (chipNoise) noise.step();
  }
  return out;
}

}  // namespace twinnel::sound
