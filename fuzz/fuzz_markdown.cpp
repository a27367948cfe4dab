// Reads arbitrary text as the manual's markdown and lays it out, as the game shows a scroll of a
// downloaded campaign. Nothing may crash or hang, and no line of text may leave its page: the
// first byte chooses the page's width and the colour theme, the rest is the text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/markdown/markdown_layout.h"
#include "app/markdown/markdown_parser.h"
#include "render/text/bitmap_font_source.h"

namespace {

using namespace twinnel;
using app::markdown::SpriteSize;

const render::BitmapFont& gameFont() {
  static const render::BitmapFont font = [] {
    std::ifstream file(TWINNEL_GAME_FONT, std::ios::binary);
    std::ostringstream source;
    source << file.rdbuf();
    return render::parseBitmapFont(source.str());
  }();
  return font;
}

// A sheet in which every texture exists but those named "texture-missing…", with sizes that
// vary with the name so that floats of different sizes meet.
std::optional<SpriteSize> fuzzedSpriteSize(std::string_view textureClass) {
  if (textureClass.starts_with("texture-missing")) return std::nullopt;
  const int side = 8 + static_cast<int>(textureClass.size() % 5) * 8;
  return SpriteSize{side, side + 4};
}

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // From the widest letter's advance up to a wide dialog.
  const int width = render::kMaxGlyphWidth + 1 + data[0];
  const auto theme = static_cast<app::markdown::MarkdownTheme>(data[0] % 3);
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const app::markdown::PageLayout page = app::markdown::layoutMarkdown(
      app::markdown::parseMarkdown(text), width, gameFont(), app::markdown::markdownStyleFor(theme), fuzzedSpriteSize);
  if (page.width < width) fail("the page is narrower than asked for");
  for (const app::markdown::PlacedText& placed : page.texts) {
    if (placed.x < 0 || placed.x + placed.width > page.width || placed.y < 0 || placed.y >= page.height) {
      fail("the text \"" + placed.text + "\" at " + std::to_string(placed.x) + ", " + std::to_string(placed.y) +
           " leaves the page of " + std::to_string(page.width) + " by " + std::to_string(page.height));
    }
    if (placed.link && *placed.link >= page.links.size()) fail("a text names a link the page does not have");
  }
  return 0;
}
