#pragma once

namespace twinnel::host {

// A width and height in pixels: logical ones for a window's size, device ones for what it draws.
struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

}  // namespace twinnel::host
