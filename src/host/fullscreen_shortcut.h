#pragma once

#include <SDL_events.h>

namespace twinnel::host {

// F11 and Alt+Enter toggle fullscreen; a held key's repeats do not.
bool isFullscreenShortcut(const SDL_KeyboardEvent& key);

}  // namespace twinnel::host
