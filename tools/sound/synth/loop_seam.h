#pragma once

#include <functional>

#include "sound/synth/signal.h"

// Loops are rendered a little past their period and then closed into one seamless period, so
// the last sample leads into the first as smoothly as any two samples inside.

namespace twinnel::sound {

// For sounds made of events (steps, clanks, notes): whatever rings on past the period's end is
// added over its start, as it sounds once the loop has gone round.
Signal foldedLoop(Signal rendered, double periodSeconds);

// For steady sounds (hums, hiss, jets): `sound` renders the given number of seconds, a little
// more than the period; the overrun fades out over the start while the start fades in.
Signal steadyLoop(double periodSeconds, const std::function<Signal(double seconds)>& sound);

// A period with `marginSeconds` of its own sound before and after it, so that it loops cleanly
// both whole and with the margins trimmed off: trimmed, exactly the period goes round; whole, the
// end margin fades over into the sound that leads into the start.
Signal withMargins(const Signal& period, double marginSeconds);

}  // namespace twinnel::sound
