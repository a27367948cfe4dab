/*
 * Reads the current GL back buffer at the given size and writes it as a PNG through the render
 * library.
 */
#include "host/screenshot.h"

#include "render/gl/gl_scene_renderer.h"
#include "render/image/png_writing.h"

namespace twinnel::host {

void saveScreenshot(const std::filesystem::path& file, PixelSize size) {
  render::writePngFile(file, render::readScreenPixels(size.width, size.height));
}

}  // namespace twinnel::host
