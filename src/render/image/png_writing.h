#pragma once

#include <filesystem>

#include "render/image/rgba_image.h"

namespace twinnel::render {

// Writes the picture as an RGBA PNG; throws Error naming the file, with libpng's reason.
void writePngFile(const std::filesystem::path& file, const RgbaImage& image);

}  // namespace twinnel::render
