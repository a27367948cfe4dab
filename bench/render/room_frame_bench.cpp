#include <benchmark/benchmark.h>

#include "busy_room.h"
#include "render/room/room_view.h"
#include "render/scene/scene_drawer.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sprite_option_metadata.h"

namespace twinnel::render {
namespace {

// Counts what a batching backend would do with the frame: a draw call per run of one texture.
class DrawCallCounter final : public DrawSink {
 public:
  void triangles(const TextureRef& texture, std::span<const DrawVertex> vertices) override {
    if (vertices_ == 0 || texture.id != texture_) ++drawCalls_;
    texture_ = texture.id;
    vertices_ += vertices.size();
  }
  void beginMaskShape() override { ++drawCalls_; }
  void beginMaskedContent(bool) override { ++drawCalls_; }
  void endMask() override { ++drawCalls_; }
  void finishMask() override { ++drawCalls_; }
  void reset() {
    drawCalls_ = 0;
    vertices_ = 0;
  }
  int drawCalls() const { return drawCalls_; }

 private:
  std::uint32_t texture_ = 0;
  std::size_t vertices_ = 0;
  int drawCalls_ = 0;
};

// The CPU side of a displayed frame: ordering, bringing every item's view up to date, and
// walking the scene into triangles. The GPU's share is the driver's, not ours to measure here.
void BM_RoomFrame(benchmark::State& state) {
  BusyRoom room(static_cast<int>(state.range(0)));
  const SpriteTables& tables = spriteTablesFor(metadataFor(SpriteOption{"Debug", false}));
  const LoadedSheet sheet({1, 1024, 1024}, tables);
  const SolidTexture solid{{2, 1, 1}};
  RoomView view(room.room(), sheet, solid, {1, 0});
  DrawCallCounter sink;
  view.tick(room.room(), {1, 0}, {16, 1, false});
  for (auto _ : state) {
    room.moveMovers();
    view.tick(room.room(), {1, 0}, {16, 1, false});
    sink.reset();
    drawScene(view.root(), sink);
  }
  state.counters["drawCalls"] = sink.drawCalls();
}
BENCHMARK(BM_RoomFrame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twinnel::render
