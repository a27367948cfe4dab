#include "render/image/png_writing.h"

#include <png.h>

#include <string>

#include "world/error.h"

namespace twinnel::render {

// Writes an RgbaImage to a PNG file through libpng's simplified writer, after checking that the
// pixel buffer holds exactly width × height × 4 bytes.
void writePngFile(const std::filesystem::path& file, const RgbaImage& image) {
  // libpng reads the buffer by the declared size, so a mismatch is refused before it could read
  // past the end.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    throw Error("cannot write " + file.string() + ": the picture's size does not match its pixels");
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr)) {
    // The reason is copied out of the struct before its state is freed.
    const Error cause(png.message);
    png_image_free(&png);
    throw Error("cannot write " + file.string(), cause);
  }
}

}  // namespace twinnel::render
