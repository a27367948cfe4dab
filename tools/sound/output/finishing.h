#pragma once

#include "sound/sounds/sound_catalogue.h"
#include "sound/synth/signal.h"

// What is encoded for a sound: its description centred on zero, with the game's margins if it
// loops or soft edges if it plays once, brought to the loudness every sound shares.

namespace twinnel::sound {

// The game cuts this much from each end of a loop before looping it.
inline constexpr double kLoopTrimSeconds = 0.02;

// Sounds are levelled to this loudness (RMS) unless their peaks would pass kPeakCeiling first;
// the ceiling leaves room for the encoder, whose output may overshoot by a decibel or so.
inline constexpr double kTargetRms = 0.2;
inline constexpr double kPeakCeiling = 0.7;

Signal finishedSound(const SoundEntry& sound);

}  // namespace twinnel::sound
