/*
 * Draws the reflections in a mirror's glass. Construction adds a hidden node of glass rectangles
 * and a reflections node masked by it. Each update marks the kept reflections unseen, gives each
 * item in sight a nested ItemView placed and ordered by depth, then drops those not seen.
 * Reflections update with a copy of the frame that has reflection set and no baker.
 */
#include "render/room/mirror_view.h"

#include <algorithm>

#include "render/appearance/appearance_kinds.h"
#include "render/depth/camera_angles.h"
#include "render/depth/item_config.h"
#include "render/depth/near_corner_offset.h"
#include "render/depth/projection.h"
#include "render/room/item_view.h"
#include "render/room/playable_pose.h"
#include "world/error.h"
#include "world/geometry/camera_orientation.h"

namespace twinnel::render {

namespace {

// How far around the glass the mirror looks, per block of its height.
constexpr double kSightPerBlock = 32;
// The z index band of the glass, between the mirror's back sprites and its front.
constexpr int kReflectionsZIndex = 1;

// The types listed here never appear in the glass; every other type is tested for sight.
bool neverReflected(world::ItemType type) {
  using world::ItemType;
  switch (type) {
    case ItemType::floor:
    case ItemType::wall:
    case ItemType::doorFrame:
    case ItemType::doorLegs:
    case ItemType::portal:
    case ItemType::stopAutowalk:
    case ItemType::blocker:
    case ItemType::particle:
    case ItemType::soundEffect:
    case ItemType::outOfBounds:
    case ItemType::emitter:
    case ItemType::timer:
    case ItemType::floatingText:
    case ItemType::bubbles:
    case ItemType::mirror:
    case ItemType::lightBeam:
      return true;
    default:
      return false;
  }
}

// The intervals are open, so boxes whose screen extents only touch do not overlap.
bool overlapsOnScreen(const world::Box& a, const world::Box& b, const world::Xy& angle) {
  const ScreenXExtent first = screenXExtent({a.x, a.y, a.z}, {a.xd, a.yd, a.zd}, angle);
  const ScreenXExtent second = screenXExtent({b.x, b.y, b.z}, {b.xd, b.yd, b.zd}, angle);
  return first.left < second.right && second.left < first.right;
}

// The near corner's offset from the box position, in the camera's frame.
world::Xy nearCornerInCameraFrame(const world::LiveItem& item, const world::Xy& quarter) {
  // Only a near side contributes, with one repeat's span. For example, xd 32 over 2 repeats gives
  // 16, which is then rotated into the camera frame.
  const NearSides near = nearSidesOf(quarter);
  const world::Xyz times = repeatCountsOf(item);
  const world::Box& box = item.box();
  return world::rotateIntoCameraFrame(world::Xy{near.nearX ? box.xd / times.x : 0, near.nearY ? box.yd / times.y : 0},
                                      quarter);
}

}  // namespace

MirrorView::MirrorView(SceneNode& body, const SolidTexture& solid)
    : solid_(solid),
      glass_(body.emplaceChild<SceneNode>("mirrorSurfaceMask")),
      reflections_(body.emplaceChild<SceneNode>("reflections")) {
  glass_.visible = false;  // a shape only
  // The glass only clips: reflections show where its rectangles are.
  reflections_.mask = &glass_;
  reflections_.setZIndex(kReflectionsZIndex);
}

MirrorView::~MirrorView() = default;

void MirrorView::reshapeGlass(const world::LiveItem& mirror) {
  faceOnSurfaceRectsInto(mirror, glassRects_);
  // The shapes are remade only when the number of rectangles changes.
  if (glass_.children().size() == glassRects_.size()) return;
  glass_.removeChildren();
  for (const MirrorSurfaceRect& rect : glassRects_) {
    glass_
        .emplaceChild<RectangleShape>(solid_, static_cast<float>(rect.size.x), static_cast<float>(rect.size.y),
                                      0xffffffu)
        .position = {static_cast<float>(rect.position.x), static_cast<float>(rect.position.y)};
  }
}

void MirrorView::update(const world::LiveItem& mirror, const ItemViewFrame& frame, bool faceOn) {
  reflections_.visible = faceOn;
  // reflect marks what it draws, and the erase below drops the rest. While the mirror is not face
  // on, that drops every reflection.
  for (Reflection& reflection : shown_) reflection.seen = false;
  if (faceOn) {
    reshapeGlass(mirror);
    const world::LiveRoom& room = frame.appearance.room;
    // Sight grows 32 per vertical repeat, so a mirror three blocks high looks 96 units past its
    // sides in x and y. In z, only a strict overlap counts.
    const double sight = kSightPerBlock * repeatCountsOf(mirror).z;
    const world::Box& glass = mirror.box();
    for (const world::ItemHandle handle : room.itemsInOrder()) {
      const world::LiveItem& item = room.item(handle);
      if (neverReflected(item.type)) continue;
      const world::Box& box = item.box();
      const bool inSight = box.x < glass.x + glass.xd + sight && glass.x - sight < box.x + box.xd &&
                           box.y < glass.y + glass.yd + sight && glass.y - sight < box.y + box.yd &&
                           box.z < glass.z + glass.zd && glass.z < box.z + box.zd;
      if (inSight) reflect(mirror, item, handle, frame);
    }
  }
  // Items out of sight, or gone, lose their reflection.
  std::erase_if(shown_, [](const Reflection& reflection) { return !reflection.seen; });
}

void MirrorView::reflect(const world::LiveItem& mirror, const world::LiveItem& item, world::ItemHandle handle,
                         const ItemViewFrame& frame) {
  const world::Xy& quarter = frame.appearance.quarter;
  const world::Xy mirrorCorner = nearCornerInCameraFrame(mirror, quarter);
  const world::Xy apart = world::rotateIntoCameraFrame(
      world::Xy{item.box().x - mirror.box().x, item.box().y - mirror.box().y}, quarter);
  // A negative depth skips the item, and so does having no horizontal screen overlap with the
  // mirror.
  const double depth = (mirrorCorner.x + mirrorCorner.y) - (apart.x + apart.y);
  if (depth < 0 || !overlapsOnScreen(item.box(), mirror.box(), frame.appearance.drawingAngle)) return;

  Reflection& reflection = reflectionOf(frame.appearance.room, handle, item);
  reflection.seen = true;
  const world::Xy itemCorner = nearCornerOffset(item, quarter);
  const world::Xy glassCorner = nearCornerOffset(mirror, quarter);
  // x folds the offset across the camera diagonal. y rises by a quarter of depth (depth 40 gives
  // -10) and by the height difference, both shifted by the difference of the near-corner offsets.
  const world::Xy placed{apart.y - apart.x + itemCorner.x - glassCorner.x,
                         -(depth / 2) / 2 - (item.box().z - mirror.box().z) + itemCorner.y - glassCorner.y};
  AppearanceContext reflected = frame.appearance;
  reflected.reflection = true;
  // baker is left null here, so reflected surfaces stay live trees.
  const ItemViewFrame reflectedFrame{reflected,
                                     frame.sheet,
                                     frame.timing,
                                     frame.frontLayer,
                                     frame.text,
                                     frame.filters,
                                     frame.effectColours,
                                     frame.solid,
                                     frame.currentCharacter};
  try {
    // placed already includes the near-corner offsets, so the body gets none of its own.
    reflection.view->update(item, reflectedFrame, placed, {0, 0});
  } catch (const std::exception& error) {
    throw Error("failed to render reflected item", error);
  }
  // A smaller depth gives a higher z: depth 40 gives -20 and depth 10 gives -5, so the nearer item
  // draws in front.
  reflection.view->container().setZIndex(static_cast<int>(-depth / 2));
}

MirrorView::Reflection& MirrorView::reflectionOf(const world::LiveRoom& room, world::ItemHandle handle,
                                                 const world::LiveItem& item) {
  // Reflections are matched by item ref, so one survives across frames while its item stays in the
  // room.
  const world::ItemRef ref = room.refTo(handle);
  const auto found =
      std::find_if(shown_.begin(), shown_.end(), [&](const Reflection& reflection) { return reflection.item == ref; });
  if (found != shown_.end()) return *found;
  // A type with neither a character view nor an appearance kind raises an error instead of getting
  // an empty view.
  if (!isCharacter(item.type) && appearanceKindOf(item.type) == nullptr) {
    throw Error("no renderer for reflected item \"" + item.id + "\"");
  }
  // The new view lives under reflections_, so the glass mask clips it.
  return shown_.emplace_back(Reflection{ref, std::make_unique<ItemView>(reflections_, ref, item.id)});
}

}  // namespace twinnel::render
