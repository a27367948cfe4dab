/*
 * Converts between seconds and sample counts at kSampleRate, sums offset, gain-scaled layers into
 * one mix, scales signals and measures peak and RMS levels.
 */
#include "sound/synth/signal.h"

#include <algorithm>
#include <cmath>

namespace twinnel::sound {

std::size_t samplesIn(double seconds) {
  // Negative times clamp to zero and rounding picks the nearest sample, so 0.5 ms at 48000 Hz
  // gives 24.
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double secondsOf(const Signal& signal) { return static_cast<double>(signal.size()) / kSampleRate; }

Signal mix(std::vector<Layer> layers) {
  std::size_t length = 0;
  // Sizing to the largest start offset plus length keeps every later write inside the buffer.
  for (const Layer& layer : layers) length = std::max(length, samplesIn(layer.at) + layer.signal.size());
  Signal sum(length, 0.0f);
  for (const Layer& layer : layers) {
    const std::size_t start = samplesIn(layer.at);
    for (std::size_t i = 0; i < layer.signal.size(); ++i)
      sum[start + i] += static_cast<float>(layer.gain * layer.signal[i]);
  }
  return sum;
}

Signal scaled(Signal signal, double gain) {
  for (float& sample : signal) sample = static_cast<float>(sample * gain);
  return signal;
}

double peakOf(const Signal& signal) {
  double peak = 0;
  for (const float sample : signal) peak = std::max(peak, static_cast<double>(std::abs(sample)));
  return peak;
}

double rmsOf(const Signal& signal) {
  // An empty signal returns 0 rather than dividing by zero.
  if (signal.empty()) return 0;
  double sumOfSquares = 0;
  for (const float sample : signal) sumOfSquares += static_cast<double>(sample) * sample;
  return std::sqrt(sumOfSquares / static_cast<double>(signal.size()));
}

}  // namespace twinnel::sound
