#pragma once

#include <cstddef>
#include <vector>

// Sound in memory: mono samples at the game's rate, nominally within ±1. Every part of the
// synthesiser takes and gives signals by value, so a description reads as a chain of steps.

namespace twinnel::sound {

inline constexpr int kSampleRate = 48000;

using Signal = std::vector<float>;

// The number of samples nearest to `seconds`.
std::size_t samplesIn(double seconds);
double secondsOf(const Signal& signal);

// A signal placed in a mix: starting `at` seconds in, scaled by `gain`.
struct Layer {
  Signal signal;
  double at = 0;
  double gain = 1;
};

// The sum of the layers, as long as the last of them to end.
Signal mix(std::vector<Layer> layers);

Signal scaled(Signal signal, double gain);

double peakOf(const Signal& signal);
double rmsOf(const Signal& signal);

}  // namespace twinnel::sound
