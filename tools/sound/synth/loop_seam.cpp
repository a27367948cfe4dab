#include "sound/synth/loop_seam.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "world/error.h"

namespace twinnel::sound {

namespace {

// How much a steady loop renders past its period to fade across the seam.
constexpr double kSeamFadeSeconds = 0.1;

// From one sound into another `along` the way, 0 to 1, keeping their summed power: the two sides
// are unrelated noise and tone phases, so their powers add.
float blended(float fadingOut, float fadingIn, double along) {
  const double angle = along * std::numbers::pi / 2;
  return static_cast<float>(fadingOut * std::cos(angle) + fadingIn * std::sin(angle));
}

}  // namespace

Signal foldedLoop(Signal rendered, double periodSeconds) {
  const std::size_t period = samplesIn(periodSeconds);
  if (period == 0) throw Error("a loop needs a period");
  // Events may end well before the period does: the rest of it is silence.
  if (rendered.size() < period) rendered.resize(period, 0.0f);
  for (std::size_t n = period; n < rendered.size(); ++n) rendered[n % period] += rendered[n];
  rendered.resize(period);
  return rendered;
}

Signal steadyLoop(double periodSeconds, const std::function<Signal(double seconds)>& sound) {
  const std::size_t period = samplesIn(periodSeconds);
  Signal rendered = sound(periodSeconds + kSeamFadeSeconds);
  if (period == 0 || rendered.size() <= period)
    throw Error("a steady loop of " + std::to_string(periodSeconds) + " s rendered only " +
                std::to_string(secondsOf(rendered)) + " s");
  const std::size_t fade = std::min({samplesIn(kSeamFadeSeconds), rendered.size() - period, period});
  for (std::size_t n = 0; n < fade; ++n)
    rendered[n] =
        blended(rendered[period + n], rendered[n], (static_cast<double>(n) + 0.5) / static_cast<double>(fade));
  rendered.resize(period);
  return rendered;
}

Signal withMargins(const Signal& period, double marginSeconds) {
  const std::size_t length = period.size();
  const std::size_t margin = samplesIn(marginSeconds);
  if (length < 2 * margin) throw Error("a loop must be longer than its two margins");
  const auto at = [&](std::size_t n) { return period[n % length]; };
  Signal whole(length + 2 * margin);
  // Before the period, its own end; after it, its own start, turning into what precedes the
  // first sample of the whole.
  for (std::size_t n = 0; n < margin + length; ++n) whole[n] = at(n + length - margin);
  for (std::size_t k = 0; k < margin; ++k)
    whole[margin + length + k] =
        blended(at(k), at(length - 2 * margin + k), (static_cast<double>(k) + 1) / static_cast<double>(margin));
  return whole;
}

}  // namespace twinnel::sound
