#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "render/appearance/appearance_context.h"
#include "render/architecture/shadow_tables.h"
#include "render/effects/effect_filters.h"
#include "render/room/frame_timing.h"
#include "render/room/loaded_sheet.h"
#include "render/room/sprite_part.h"
#include "world/room/live_item.h"
#include "world/room/spatial_index.h"

namespace twinnel::render {

// What the shadows on an item are drawn with besides the item.
struct ShadowDrawing {
  const AppearanceContext& context;
  const LoadedSheet& sheet;  // the current room's: shadows and masks come from it
  const FrameTiming& timing;
  FilterCache& filters;
};

// The shadows on one receiving item: one sprite per item casting onto its top, kept between
// frames and moved when things move, clipped to the receiver's own shadow mask and drawn at
// two-thirds opacity over its sprites. A receiver that full blocks hide completely is darkened
// as a whole instead. Hidden, and its mask gone, while nothing casts.
class ShadowView {
 public:
  explicit ShadowView(SceneNode& itemGraphics);
  ~ShadowView();
  ShadowView(const ShadowView&) = delete;
  ShadowView& operator=(const ShadowView&) = delete;

  void update(const world::LiveItem& receiver, world::ItemHandle handle, const ShadowDrawing& drawing);

  // How many casters show a shadow now.
  std::size_t casterCount() const { return casters_.size(); }

 private:
  struct CasterShadow {
    world::ItemRef caster;
    world::Xyz nearCorner;  // of the caster's sprite, fixed for the quarter
    SceneNode* node = nullptr;
    std::vector<SpritePart> parts;
    bool seen = false;
  };

  CasterShadow& shadowOf(const world::LiveItem& caster, const world::ItemRef& ref, const ShadowDrawing& drawing);
  void showMask(const world::LiveItem& receiver, const std::optional<ShadowPicture>& mask, const ShadowDrawing& drawing);
  void dropMask();

  SceneNode& graphics_;
  SceneNode& stage_;
  SceneNode& shadows_;
  SceneNode* maskOffset_ = nullptr;
  std::optional<ShadowPicture> shownMask_;
  const world::Xy* quarter_ = nullptr;
  std::vector<CasterShadow> casters_;
  world::Neighbourhood neighbourhood_;
  std::vector<world::Box> wholeShadowBoxes_;
  std::vector<GridCell> cells_;
};

}  // namespace twinnel::render
