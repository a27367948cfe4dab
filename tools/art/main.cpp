// twinnel-art: paints the sprite sheets from the art's sources at build time.
//   twinnel-art --sheet FILE.webp                     the Korvel sheet, as the game loads it
//   twinnel-art --contact-sheet FILE.png --font FILE  every family enlarged with its names

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "art/families/korvel_art.h"
#include "art/sheet/compose_sheet.h"
#include "art/sheet/contact_sheet.h"
#include "render/image/image_codecs.h"
#include "render/image/png_writing.h"
#include "render/sprites/sprite_option_metadata.h"
#include "render/text/bitmap_font_source.h"
#include "world/error.h"

namespace {

using namespace twinnel;

constexpr std::string_view kUsage =
    "usage: twinnel-art --sheet FILE.webp\n"
    "       twinnel-art --contact-sheet FILE.png --font GLYPHS\n";

std::string readText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Error("cannot read \"" + path + "\"");
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw Error("cannot write \"" + path + "\"");
}

int run(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const render::SpriteOptionMetadata& korvel = render::metadataFor({std::string(render::kKorvelOptionName), false});
  const art::ArtBook book = art::korvelArtBook();
  const art::ComposedSheet sheet = art::composeSheet(korvel, book);
  if (arguments.size() == 2 && arguments[0] == "--sheet") {
    writeBytes(arguments[1], render::encodeLosslessWebp(sheet.image));
    return 0;
  }
  if (arguments.size() == 4 && arguments[0] == "--contact-sheet" && arguments[2] == "--font") {
    const render::BitmapFont font = render::parseBitmapFont(readText(arguments[3]));
    // Only frames with art: the rest are the Debug sheet's outlines, nothing to review.
    std::vector<art::PlacedFrame> drawn = art::framesToPaint(korvel);
    std::erase_if(drawn, [&](const art::PlacedFrame& frame) { return book.find(frame.first) == nullptr; });
    render::writePngFile(arguments[1], art::contactSheet(sheet.image, drawn, font));
    return 0;
  }
  std::cerr << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "twinnel-art: " << twinnel::renderErrorChain(failure) << '\n';
    return 1;
  }
}
