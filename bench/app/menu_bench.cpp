#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/markdown/menu_sprite_sizes.h"
#include "app/menus/dialog_catalogue.h"
#include "app/menus/dialog_layout.h"
#include "app/menus/menu_layer.h"
#include "app/store/store.h"
#include "input/presets.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sprite_option_metadata.h"
#include "render/text/bitmap_font_source.h"
#include "source_files.h"

// The menus' share of the CPU: opening the main menu builds and lays it out in the frame that
// opens it (at most 2 ms), and a frame with a menu open runs its input over the laid-out dialog
// (at most 1 ms beyond the room's). Drawing is GL work, measured apart.

namespace twinnel::app::menus {
namespace {

using bench::fileText;
using bench::kSourceFolder;

struct MenuFixture {
  MenuFixture() = default;
  MenuFixture(const MenuFixture&) = delete;
  MenuFixture& operator=(const MenuFixture&) = delete;

  render::BitmapFont font = render::parseBitmapFont(fileText(kSourceFolder / "assets" / "font" / "twinnel.glyphs"));
  markdown::MenuSpriteSizes sizes{render::spriteTablesFor(render::metadataFor({"Korvel", false}))};
  markdown::SpriteSizeLookup lookup = [this](std::string_view texture) { return sizes.find(texture); };
};

void BM_OpenTheMainMenu(benchmark::State& bench) {
  const MenuFixture fixture;
  const MenuStack stack{unclosableMainMenu()};
  for (auto _ : bench) {
    const Dialog dialog = dialogFor(stack, {});
    benchmark::DoNotOptimize(layoutDialog(dialog, {fixture.font, fixture.lookup}));
  }
}
BENCHMARK(BM_OpenTheMainMenu)->Unit(benchmark::kMicrosecond);

void BM_AFrameWithTheMainMenuOpen(benchmark::State& bench) {
  const MenuFixture fixture;
  Store store(initialStoreState(false));
  std::ostringstream log;
  SilentMenu sounds;
  MenuLayer menus(store, fixture.font, fixture.lookup, sounds, log);
  input::InputStateTracker tracker;
  const input::InputAssignment assignment = input::defaultInputAssignment();
  const input::InputSettings settings{&assignment, input::kDefaultInputDirectionMode,
                                      input::kDefaultDirectionsRelativeTo};
  input::InputDevices devices;
  devices.pointer.at = world::Xy{10, 10};
  double now = 0;
  for (auto _ : bench) {
    now += 16;
    tracker.snapshot(devices, settings, now);
    benchmark::DoNotOptimize(menus.frame(tracker, devices.pointer, now));
  }
}
BENCHMARK(BM_AFrameWithTheMainMenuOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twinnel::app::menus
