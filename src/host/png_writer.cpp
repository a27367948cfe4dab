/*
 * Checks that an RGB picture's buffer matches its size, then writes it to a PNG file through
 * libpng's simplified API, turning the bottom-up rows top-down on the way.
 */
#include "host/png_writer.h"

#include <png.h>

#include <string>

#include "world/error.h"

namespace twinnel::host {

void writePng(const std::filesystem::path& file, const BottomUpRgbImage& image) {
  constexpr int kChannels = 3;
  // The buffer must hold exactly width × height × 3 bytes, so 320×200 needs 192000. A buffer of
  // any other length, or a zero or negative dimension, is refused before libpng reads it.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) *
                                 static_cast<std::size_t>(image.height) * kChannels) {
    throw Error("cannot write " + file.string() + ": the picture's size does not match its pixels");
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  // A negative row stride tells libpng the rows are stored bottom-up.
  const auto rowStride = -static_cast<png_int_32>(image.width * kChannels);
  if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), rowStride, nullptr)) {
    // libpng leaves its reason for the failure in png.message, and that reason becomes the cause
    // of the thrown Error.
    const Error cause(png.message);
    png_image_free(&png);
    throw Error("cannot write " + file.string(), cause);
  }
}

}  // namespace twinnel::host
