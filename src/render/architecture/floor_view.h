#pragma once

#include <cstdint>
#include <memory>

#include "render/appearance/appearance_context.h"
#include "render/effects/effect_filters.h"
#include "render/room/loaded_sheet.h"
#include "render/scene/scene_baker.h"
#include "render/scene/shapes.h"
#include "world/room/live_item.h"

namespace twinnel::render {

// What a floor is drawn with besides the floor.
struct FloorDrawing {
  const AppearanceContext& context;
  const LoadedSheet& sheet;
  FilterCache& filters;
  const SolidTexture& solid;
  std::uint32_t outlineColour = 0;
  SceneBaker* baker = nullptr;  // none: the floor stays a live tree of tiles, masks and edges
};

// A floor's picture: its tiles masked to the top face and lip and outlined, its front edges,
// all clipped to the span its walls allow and, given a baker, baked into one texture big enough
// for every quarter. Remade when the quarter changes.
class FloorView {
 public:
  explicit FloorView(SceneNode& parent);
  ~FloorView();
  FloorView(const FloorView&) = delete;
  FloorView& operator=(const FloorView&) = delete;

  void update(const world::LiveItem& floor, const FloorDrawing& drawing);

 private:
  std::unique_ptr<SceneNode> build(const world::LiveItem& floor, const FloorDrawing& drawing) const;

  SceneNode& parent_;
  SceneNode* shown_ = nullptr;
  const world::Xy* builtFor_ = nullptr;
};

}  // namespace twinnel::render
