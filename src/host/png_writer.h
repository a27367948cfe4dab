#pragma once

#include <filesystem>
#include <vector>

namespace twinnel::host {

// An 8-bit RGB picture, rows bottom-up as OpenGL reads them back.
struct BottomUpRgbImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
};

// Writes the picture as a PNG with its top row first; throws Error.
void writePng(const std::filesystem::path& file, const BottomUpRgbImage& image);

}  // namespace twinnel::host
