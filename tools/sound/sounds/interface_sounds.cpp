// The menus: focus moving, a manual page unrolling, and options switching between their values.

#include "sound/sounds/instruments.h"
#include "sound/sounds/palette.h"
#include "sound/sounds/sound_descriptions.h"
#include "sound/synth/envelope.h"
#include "sound/synth/filter.h"

namespace twinnel::sound::sounds {

namespace {

// An option taking a value: two quick notes, rising or falling, on the same thin pulse.
Signal settingChange(double fromHertz, double toHertz) {
  return mix({{blip(Wave::pulse, fromHertz, 0.05, 0.25)}, {blip(Wave::pulse, toHertz, 0.08, 0.25), 0.04}});
}

}  // namespace

// A soft tick, quiet enough to be heard at every move of the focus.
Signal menuSofter() {
  return mix({{blip(Wave::triangle, 1174.7, 0.08)}, {blip(Wave::pulse, 2349.3, 0.03, 0.125), 0, 0.2}});
}

// Paper unrolling faster and faster, and three soft notes as the page opens.
Signal scrollOpen() {
  std::vector<Layer> parts;
  for (int rustle = 0; rustle < 8; ++rustle) {
    const double at = 0.3 * (1 - (8.0 - rustle) * (8.0 - rustle) / 64);  // closer together as it goes
    parts.push_back({bandPass(noiseBurst(Wave::whiteNoise, 0, 0.04, pluck(0.04), 161 + rustle), 3000, 1.5), at, 0.8});
  }
  parts.push_back({play({.beatsPerMinute = 250, .parts = {{melodic(kMallet), "G5 C6 E6 -"}}}, 0.1), 0.15, 0.6});
  return mix(std::move(parts));
}

Signal setting0() { return settingChange(1318.5, 880); }
Signal setting1() { return settingChange(880, 1318.5); }
Signal setting2() { return settingChange(1046.5, 1568); }
Signal setting3() { return settingChange(1318.5, 1975.5); }

}  // namespace twinnel::sound::sounds
