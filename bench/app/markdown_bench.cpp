#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/markdown/markdown_layout.h"
#include "app/markdown/markdown_parser.h"
#include "app/markdown/menu_sprite_sizes.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/text/bitmap_font_source.h"
#include "source_files.h"

// Opening a manual page reads its markdown and lays it out in the frame that opens it: for the
// longest page, both together should take at most a millisecond.

namespace twinnel::app::markdown {
namespace {

namespace fs = std::filesystem;

// A tall page dialog's text width, in emulated pixels.
constexpr int kPageWidth = 240;

using bench::fileText;
using bench::kSourceFolder;

std::string longestManualPage() {
  std::string longest;
  for (const fs::directory_entry& page : fs::directory_iterator(kSourceFolder / "assets" / "manual")) {
    std::string text = fileText(page.path());
    if (text.size() > longest.size()) longest = std::move(text);
  }
  return longest;
}

// The page, the font and the sizes of the Korvel sheet's sprites.
struct PageFixture {
  PageFixture() = default;
  PageFixture(const PageFixture&) = delete;
  PageFixture& operator=(const PageFixture&) = delete;

  std::string text = longestManualPage();
  render::BitmapFont font = render::parseBitmapFont(fileText(kSourceFolder / "assets" / "font" / "twinnel.glyphs"));
  MenuSpriteSizes sizes{render::spriteTablesFor(render::metadataFor({"Korvel", false}))};
  SpriteSizeLookup lookup = [this](std::string_view texture) { return sizes.find(texture); };
  MarkdownStyle style = markdownStyleFor(MarkdownTheme::colourised);
};

void BM_ParseTheLongestManualPage(benchmark::State& bench) {
  const PageFixture page;
  for (auto _ : bench) benchmark::DoNotOptimize(parseMarkdown(page.text));
  bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * page.text.size()));
}
BENCHMARK(BM_ParseTheLongestManualPage)->Unit(benchmark::kMicrosecond);

void BM_LayOutTheLongestManualPage(benchmark::State& bench) {
  const PageFixture page;
  const Document document = parseMarkdown(page.text);
  for (auto _ : bench) {
    benchmark::DoNotOptimize(layoutMarkdown(document, kPageWidth, page.font, page.style, page.lookup));
  }
}
BENCHMARK(BM_LayOutTheLongestManualPage)->Unit(benchmark::kMicrosecond);

void BM_OpenTheLongestManualPage(benchmark::State& bench) {
  const PageFixture page;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(layoutMarkdown(parseMarkdown(page.text), kPageWidth, page.font, page.style, page.lookup));
  }
  bench.counters["bytes"] = static_cast<double>(page.text.size());
}
BENCHMARK(BM_OpenTheLongestManualPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twinnel::app::markdown
