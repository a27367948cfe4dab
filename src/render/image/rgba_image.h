#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace twinnel::render {

// One pixel: red, green, blue and straight (not premultiplied) alpha.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A picture in memory: rows top to bottom, four bytes a pixel in RGBA order. Sheets, text and
// screenshots pass through this one form between decoding, drawing and the GPU.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  RgbaImage() = default;
  // A transparent picture of the given size.
  RgbaImage(int imageWidth, int imageHeight)
      : width(imageWidth),
        height(imageHeight),
        pixels(static_cast<std::size_t>(imageWidth) * static_cast<std::size_t>(imageHeight) * 4) {}

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  Rgba at(int x, int y) const {
    const std::uint8_t* p = &pixels[offsetOf(x, y)];
    return {p[0], p[1], p[2], p[3]};
  }

  void set(int x, int y, Rgba colour) {
    std::uint8_t* p = &pixels[offsetOf(x, y)];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
  }

 private:
  std::size_t offsetOf(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
            static_cast<std::size_t>(x)) *
           4;
  }
};

}  // namespace twinnel::render
