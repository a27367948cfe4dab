#pragma once

#include <memory>
#include <vector>

#include "render/appearance/mirror_number.h"
#include "render/room/item_view_frame.h"
#include "render/scene/shapes.h"
#include "world/room/item_ref.h"

namespace twinnel::render {

class ItemView;

// What a mirror shows in its glass while the camera sees it square on: the items in front of
// it, drawn in their reflected colours with their art mirrored, nearer ones in front, clipped to
// the glass.
class MirrorView {
 public:
  MirrorView(SceneNode& body, const SolidTexture& solid);
  ~MirrorView();
  MirrorView(const MirrorView&) = delete;
  MirrorView& operator=(const MirrorView&) = delete;

  // Brings the reflections up to date; shows them only while `faceOn`.
  void update(const world::LiveItem& mirror, const ItemViewFrame& frame, bool faceOn);

 private:
  struct Reflection {
    world::ItemRef item;
    std::unique_ptr<ItemView> view;
    bool seen = false;
  };

  void reshapeGlass(const world::LiveItem& mirror);
  void reflect(const world::LiveItem& mirror, const world::LiveItem& item, world::ItemHandle handle,
               const ItemViewFrame& frame);
  Reflection& reflectionOf(const world::LiveRoom& room, world::ItemHandle handle, const world::LiveItem& item);

  const SolidTexture& solid_;
  SceneNode& glass_;        // "mirrorSurfaceMask": one rectangle per block of height
  SceneNode& reflections_;  // drawn between the glass and its front
  std::vector<MirrorSurfaceRect> glassRects_;
  std::vector<Reflection> shown_;
};

}  // namespace twinnel::render
