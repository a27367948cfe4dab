// The per-room recolouring of the sheet, whole: planning the groups, filling the colour tables
// and drawing every group into the room sheet on the GPU. Runs in a (virtual) screen.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "render/colour/colour_lut.h"
#include "render/colour/room_sheet_plan.h"
#include "render/gl/gl_sheet_recolourer.h"
#include "render/gl/gl_texture.h"
#include "render/sprites/sprite_option_metadata.h"
#include "render_gl/gl_context.h"

namespace twinnel::render {
namespace {

const RoomLook kBusiestLook{{"Korvel", false}, world::Planet::egyptus, {world::Hue::yellow, world::Shade::dimmed}};

const SpriteSheetData& korvelSheet() { return spriteSheetDataFor(metadataFor(kBusiestLook.option)); }

void BM_RoomSheetPlan(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(planRoomSheet(korvelSheet(), kBusiestLook));
}
BENCHMARK(BM_RoomSheetPlan)->Unit(benchmark::kMillisecond);

void BM_SparseLut(benchmark::State& state) {
  const RoomSheetPlan plan = planRoomSheet(korvelSheet(), kBusiestLook);
  for (auto _ : state) {
    for (const LutSpec& lut : plan.luts) benchmark::DoNotOptimize(sparseLut(lut.swops));
  }
  state.counters["tables"] = static_cast<double>(plan.luts.size());
}
BENCHMARK(BM_SparseLut)->Unit(benchmark::kMillisecond);

void BM_RoomSheetRebuild(benchmark::State& state) {
  ensureGlContext();
  const GlTexture loaded(1024, 1024);
  GlSheetRecolourer recolourer;
  for (auto _ : state) {
    const RoomSheetPlan plan = planRoomSheet(korvelSheet(), kBusiestLook);
    benchmark::DoNotOptimize(recolourer.draw(loaded.ref(), plan));
    glFinish();
  }
}
BENCHMARK(BM_RoomSheetRebuild)->Unit(benchmark::kMillisecond);

// The rebuild's two halves: making and sending the colour tables (no group drawn), and drawing
// the groups (through no tables), so a slow rebuild shows which half to look at.
void BM_RoomSheetTables(benchmark::State& state) {
  ensureGlContext();
  const GlTexture loaded(1024, 1024);
  GlSheetRecolourer recolourer;
  for (auto _ : state) {
    RoomSheetPlan plan = planRoomSheet(korvelSheet(), kBusiestLook);
    plan.groups.clear();
    benchmark::DoNotOptimize(recolourer.draw(loaded.ref(), plan));
    glFinish();
  }
}
BENCHMARK(BM_RoomSheetTables)->Unit(benchmark::kMillisecond);

void BM_RoomSheetGroups(benchmark::State& state) {
  ensureGlContext();
  const GlTexture loaded(1024, 1024);
  GlSheetRecolourer recolourer;
  RoomSheetPlan plan = planRoomSheet(korvelSheet(), kBusiestLook);
  plan.luts.clear();
  double pixels = 0;
  for (PlannedGroup& group : plan.groups) {
    group.luts.clear();
    for (const PlacedRect& rect : group.rects) pixels += rect.w * rect.h;
  }
  state.counters["groups"] = static_cast<double>(plan.groups.size());
  state.counters["pixels"] = pixels;
  for (auto _ : state) {
    benchmark::DoNotOptimize(recolourer.draw(loaded.ref(), plan));
    glFinish();
  }
}
BENCHMARK(BM_RoomSheetGroups)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twinnel::render
