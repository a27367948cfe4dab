/*
 * Times the depth orderer re-sorting a busy room after its movers each step a pixel, at 100, 1,000
 * and 10,000 items, and fits the times to n log n.
 */
#include <benchmark/benchmark.h>

#include "busy_room.h"
#include "render/depth/depth_orderer.h"
#include "render/depth/standard_render_extents.h"

namespace twinnel::render {
namespace {

void BM_DepthOrdering(benchmark::State& state) {
  BusyRoom room(static_cast<int>(state.range(0)));
  DepthOrderer orderer({1, 0}, standardItemRenderExtents());
  // Ordered once before timing, so each timed update starts from an already-ordered room.
  orderer.update(room.room(), {1, 0});
  for (auto _ : state) {
    room.moveMovers();
    orderer.update(room.room(), {1, 0});
    benchmark::DoNotOptimize(orderer.sorted().data());
  }
  state.counters["pairs"] = static_cast<double>(orderer.broadPhase().candidatePairs().size());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DepthOrdering)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oNLogN);

}  // namespace
}  // namespace twinnel::render
