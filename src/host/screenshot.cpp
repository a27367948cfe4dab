#include "host/screenshot.h"

#include <epoxy/gl.h>

#include "host/png_writer.h"

namespace twinnel::host {

void saveScreenshot(const std::filesystem::path& file, PixelSize size) {
  BottomUpRgbImage image{size.width, size.height, {}};
  image.pixels.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) *
                      3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.width, size.height, GL_RGB, GL_UNSIGNED_BYTE, image.pixels.data());
  writePng(file, image);
}

}  // namespace twinnel::host
