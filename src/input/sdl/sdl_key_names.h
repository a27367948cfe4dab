#pragma once

#include <SDL.h>

#include <optional>

#include "input/key.h"

// Turns SDL key events into the game's normalised key names. SDL keycodes follow the keyboard
// layout, so a key is named by the symbol it carries on the player's keyboard, unshifted: Shift
// and 1 arrive as Shift and 1. Key-up then names the same key as key-down whatever order the
// keys are let go in.

namespace twinnel::input::sdl {

// None for a key outside the recognised set. Needs no SDL initialisation.
std::optional<Key> keyOfSdlKeycode(SDL_Keycode keycode);

}  // namespace twinnel::input::sdl
