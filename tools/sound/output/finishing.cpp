/*
 * Turns a catalogue entry's description into the signal that gets encoded. It removes any constant
 * offset and rejects a description that is then silent. Loops get the game's trim margins and
 * one-shots get faded edges. The result is then scaled to the shared loudness. Any failure along
 * the way is rethrown wrapped with the sound's name.
 */
#include "sound/output/finishing.h"

#include <algorithm>
#include <numeric>

#include "sound/synth/loop_seam.h"
#include "world/error.h"

namespace twinnel::sound {

namespace {

Signal centred(Signal signal) {
  // Subtracting the mean removes a constant offset, so later peak and RMS measure only the varying
  // part.
  const double mean = std::accumulate(signal.begin(), signal.end(), 0.0) / static_cast<double>(signal.size());
  for (float& sample : signal) sample = static_cast<float>(sample - mean);
  return signal;
}

// A one-shot starts and ends at silence, however its description begins and ends.
Signal withSoftEdges(Signal signal) {
  // Both fades are capped at a quarter of the length, so the rise and fall never overlap: a
  // 100-sample sound fades over at most 25 samples at each end.
  const std::size_t rise = std::min(samplesIn(0.001), signal.size() / 4);
  const std::size_t fall = std::min(samplesIn(0.005), signal.size() / 4);
  for (std::size_t n = 0; n < rise; ++n) signal[n] *= static_cast<float>(n) / static_cast<float>(rise);
  // This counts back from the end: n = 0 is the last sample, which gets gain 0.
  for (std::size_t n = 0; n < fall; ++n)
    signal[signal.size() - 1 - n] *= static_cast<float>(n) / static_cast<float>(fall);
  return signal;
}

Signal levelled(Signal signal) {
  const double rms = rmsOf(signal);
  const double peak = peakOf(signal);
  // The smaller of the two gains wins. For example, RMS 0.1 and peak 0.9 give 2.0 against about
  // 0.78, so the peak limit decides.
  return scaled(std::move(signal), std::min(kTargetRms / rms, kPeakCeiling / peak));
}

}  // namespace

Signal finishedSound(const SoundEntry& sound) {
  try {
    Signal signal = centred(sound.describe());
    // This is tested after centring, so a purely constant description also counts as silent, and
    // levelled never divides by a zero peak.
    if (peakOf(signal) == 0) throw Error("its description is silent");
    signal = sound.playing == Playing::loop ? withMargins(signal, kLoopTrimSeconds) : withSoftEdges(std::move(signal));
    return levelled(std::move(signal));
  } catch (const std::exception& failure) {
    throw Error("cannot make the sound \"" + std::string(sound.name) + "\"", failure);
  }
}

}  // namespace twinnel::sound
