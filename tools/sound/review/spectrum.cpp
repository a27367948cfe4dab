/*
 * Measures a windowed stretch of signal by frequency. Samples are gathered around the centre, with
 * any outside the signal taken as zero, and weighted by a Hann window. An in-place iterative
 * radix-2 FFT follows, and each band below half the sample rate is converted to decibels relative
 * to a full-scale sine.
 */
#include "sound/review/spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace twinnel::sound {

namespace {

// An in-place radix-2 fast Fourier transform.
void transform(std::vector<std::complex<double>>& values) {
  const std::size_t size = values.size();
  // A bit-reversal permutation: j is incremented with a reversed carry so it stays i's
  // bit-reversed index. Swapping only when i < j moves each pair once; for size 8, 1 ↔ 4 and 3 ↔
  // 6.
  for (std::size_t i = 1, j = 0; i < size; ++i) {
    std::size_t bit = size >> 1;
    for (; (j & bit) != 0; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  // Butterflies of length 2, 4 and so on merge the two halves of each block, turning the twiddle
  // by -2π/length per step.
  for (std::size_t length = 2; length <= size; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
    for (std::size_t start = 0; start < size; start += length) {
      std::complex<double> twiddle = 1;
      for (std::size_t k = 0; k < length / 2; ++k) {
        const std::complex<double> even = values[start + k];
        const std::complex<double> odd = values[start + k + length / 2] * twiddle;
        values[start + k] = even + odd;
        values[start + k + length / 2] = even - odd;
        twiddle *= turn;
      }
    }
  }
}

}  // namespace

std::vector<double> spectrumAt(const Signal& signal, std::size_t centre, std::size_t size) {
  std::vector<std::complex<double>> values(size);
  double windowSum = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const double window =
        0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(size));
    windowSum += window;
    // Offsetting by centre before subtracting size/2 avoids unsigned underflow; positions before
    // the signal's start fall to zero.
    const std::size_t at = centre + i;
    values[i] = at >= size / 2 && at - size / 2 < signal.size() ? signal[at - size / 2] * window : 0.0;
  }
  transform(values);
  std::vector<double> levels(size / 2);
  for (std::size_t band = 0; band < levels.size(); ++band) {
    // Doubling and dividing by the window's sum makes a full-scale sine on a band read 1, so 0 dB.
    // The 1e-9 floor (-180 dB) avoids the log of zero.
    const double amplitude = 2 * std::abs(values[band]) / windowSum;
    levels[band] = 20 * std::log10(std::max(amplitude, 1e-9));
  }
  return levels;
}

}  // namespace twinnel::sound
