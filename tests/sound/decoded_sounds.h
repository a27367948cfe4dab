#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "sound/sounds/sound_catalogue.h"
#include "sound/synth/signal.h"

// The sounds as the game will hear them: synthesised, encoded to Ogg Opus and decoded again.

namespace twinnel::sound {

inline void PrintTo(const SoundEntry& sound, std::ostream* out) { *out << sound.name; }

namespace testing {

// Decodes an Ogg Opus file to mono samples at 48 kHz; throws Error if it cannot.
Signal decodeOggOpus(const std::vector<unsigned char>& file);

// Each sound encoded and decoded once for all the tests that look at it.
const Signal& decodedSound(std::string_view name);

// The catalogue's sounds that play once, or loop.
std::vector<SoundEntry> soundsPlayed(Playing playing);

// Test cases over sounds are named after the sound.
struct NamedAfterSound {
  std::string operator()(const ::testing::TestParamInfo<SoundEntry>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace testing
}  // namespace twinnel::sound
