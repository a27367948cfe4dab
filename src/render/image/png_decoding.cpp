/*
 * Decodes PNG bytes into an RgbaImage through libpng's simplified API. The header is read first so
 * the size can be checked against a limit, then the output format is set to 8-bit RGBA and the
 * pixels are read straight into a buffer of exactly that size. A small guard object holds libpng's
 * state and frees it however the function ends.
 */
#include <png.h>

#include <string>

#include "render/image/image_codecs.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

// Far beyond any sheet, small enough that a corrupt header cannot ask for gigabytes.
constexpr png_uint_32 kMaxPngSide = 8192;

// Frees libpng's reading state however decoding ends.
class PngReadState {
 public:
  // The version must be set before any read begins, as libpng checks it.
  PngReadState() { image_.version = PNG_IMAGE_VERSION; }
  // Runs on every exit, including the throws after a failed read.
  ~PngReadState() { png_image_free(&image_); }
  PngReadState(const PngReadState&) = delete;
  PngReadState& operator=(const PngReadState&) = delete;

  png_image& image() { return image_; }

 private:
  // Zero-initialised, as libpng expects its opaque pointer to be null before the first read.
  png_image image_{};
};

}  // namespace

RgbaImage decodePng(std::span<const std::uint8_t> bytes) {
  PngReadState state;
  png_image& image = state.image();
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    throw Error(std::string("cannot read PNG header: ") + image.message);
  }
  // Checked before RgbaImage allocates width × height × 4 bytes, so a corrupt header fails without
  // a huge allocation.
  if (image.width > kMaxPngSide || image.height > kMaxPngSide) {
    throw Error("PNG image is " + std::to_string(image.width) + " × " + std::to_string(image.height) +
                " pixels, more than " + std::to_string(kMaxPngSide) + " on a side");
  }
  image.format = PNG_FORMAT_RGBA;
  RgbaImage decoded(static_cast<int>(image.width), static_cast<int>(image.height));
  // A row stride of 0 lets libpng use the packed width × 4, matching RgbaImage's layout; no
  // background colour or colour map is given.
  if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr)) {
    throw Error(std::string("cannot decode PNG: ") + image.message);
  }
  return decoded;
}

}  // namespace twinnel::render
