#pragma once

#include <filesystem>

#include "host/game_window.h"

namespace twinnel::host {

// Saves the back buffer of the current GL context as a PNG. Call after drawing a frame and
// before presenting it.
void saveScreenshot(const std::filesystem::path& file, PixelSize size);

}  // namespace twinnel::host
