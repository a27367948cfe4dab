#pragma once

#include "sound/synth/signal.h"

// Treatments of a finished layer.

namespace twinnel::sound {

// Adds repeats `delaySeconds` apart, each `feedback` times the one before, at `wet` times the
// level of the sound. The length stays: a description leaves room for the repeats it wants.
Signal echo(Signal signal, double delaySeconds, double feedback, double wet);

// Fewer loudness steps, as on a cheap 8-bit converter: a gritty edge for broken things.
Signal crushed(Signal signal, int levels);

}  // namespace twinnel::sound
