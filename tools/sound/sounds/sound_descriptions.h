#pragma once

#include "sound/synth/signal.h"

// One function per sound of the catalogue, named after it, each defined in the file of its
// family. Loops give one period; finishing (output/finishing.h) adds the game's margins.

namespace twinnel::sound::sounds {

#define TWINNEL_SOUND(name, groups, playing, seconds) Signal name();
#include "sound/sounds/sound_catalogue.def"
#undef TWINNEL_SOUND

}  // namespace twinnel::sound::sounds
