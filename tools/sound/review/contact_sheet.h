#pragma once

#include <string>
#include <vector>

#include "render/image/rgba_image.h"
#include "render/text/bitmap_font.h"
#include "sound/synth/signal.h"

// A picture for reviewing the sounds: for each, its name and what the game knows of it over its
// waveform and its spectrogram, each stretched to the cell's width.

namespace twinnel::sound {

struct ReviewedSound {
  std::string caption;
  Signal signal;
};

render::RgbaImage contactSheet(const std::vector<ReviewedSound>& sounds, const render::BitmapFont& font);

}  // namespace twinnel::sound
