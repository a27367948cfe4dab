// twinnel-art: paints the sprite sheets from the art's sources at build time.
//   twinnel-art --sheet OPTION FILE.webp                     an option's sheet, as the game loads it
//   twinnel-art --contact-sheet OPTION FILE.png --font FILE  every family enlarged with its names
// OPTION is Korvel or Mirel.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "art/families/korvel_art.h"
#include "art/mirel/mirel_book.h"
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
    "usage: twinnel-art --sheet Korvel|Mirel FILE.webp\n"
    "       twinnel-art --contact-sheet Korvel|Mirel FILE.png --font GLYPHS\n";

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

art::ArtBook artBookOf(std::string_view optionName) {
  if (optionName == render::kKorvelOptionName) return art::korvelArtBook();
  if (optionName == render::kMirelOptionName) return art::mirelArtBook();
  throw Error("no art is drawn for the option \"" + std::string(optionName) + "\"");
}

int run(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool sheetAsked = arguments.size() == 3 && arguments[0] == "--sheet";
  const bool contactSheetAsked = arguments.size() == 5 && arguments[0] == "--contact-sheet" && arguments[3] == "--font";
  if (!sheetAsked && !contactSheetAsked) {
    std::cerr << kUsage;
    return 2;
  }
  const art::ArtBook book = artBookOf(arguments[1]);
  const render::SpriteOptionMetadata& option = render::metadataFor({arguments[1], false});
  const art::ComposedSheet sheet = art::composeSheet(option, book);
  if (sheetAsked) {
    writeBytes(arguments[2], render::encodeLosslessWebp(sheet.image));
    return 0;
  }
  const render::BitmapFont font = render::parseBitmapFont(readText(arguments[4]));
  // Only frames with art: the rest are the Debug sheet's outlines, nothing to review.
  std::vector<art::PlacedFrame> drawn = art::framesToPaint(option);
  std::erase_if(drawn, [&](const art::PlacedFrame& frame) { return book.find(frame.first) == nullptr; });
  render::writePngFile(arguments[2], art::contactSheet(sheet.image, drawn, font));
  return 0;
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
