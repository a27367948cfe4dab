/*
 * Keeps the shadow sprites on one receiving item in step with the room. Each update looks up the
 * items in the column over the receiver and filters them through castsAtAll and castsOnto. For
 * each caster it reuses or creates a CasterShadow, moves it, and finally drops the ones not seen.
 * Casters marked castsWholeShadows also feed a coverage test that darkens the receiver's whole
 * graphics. The mask sits under the stage and is rebuilt only when its picture changes. A new
 * quarter discards every shadow and the mask, because near corners and mirroring depend on it.
 */
#include "render/architecture/shadow_view.h"

#include <algorithm>

#include "render/architecture/door_layout.h"
#include "render/architecture/shadow_geometry.h"
#include "render/architecture/side_facing.h"
#include "render/depth/fixed_z_index.h"
#include "render/depth/item_config.h"
#include "render/depth/projection.h"
#include "render/depth/standard_render_extents.h"
#include "world/geometry/boxes.h"

namespace twinnel::render {

namespace {

constexpr std::uint32_t kWholeShadowTint = 0xababab;
constexpr std::uint32_t kLitReceiverTint = 0xffffff;
// Pixels the mask rises per stacked repeat above the first.
constexpr double kShadowMaskLevelPx = 12;

// True for an empty list, so empty hints never block a caster.
bool allShadowHintsNear(const std::vector<world::Xyz>& directions, const world::Xy& quarter) {
  return std::all_of(directions.begin(), directions.end(),
                     [&](const world::Xyz& direction) { return directionIsNear(direction, quarter); });
}

// Door pieces at a floor edge facing the viewer are drawn as a floating threshold, which
// casts as such; the lintel over them casts nothing, as the threshold stands in for the door.
bool onNearFloorEdge(const world::LiveItem& item, const world::Xy& quarter) {
  const auto* payload = payloadOf<world::DoorPartPayload>(item);
  const std::optional<SideFacing> facing = sideFacingOf(item);
  return payload != nullptr && facing && legsOnNearFloorEdge(*payload, *facing, quarter);
}

// Hint lists are checked first, then door pieces, then the caster's list of receiver types it
// refuses. Door legs cast only from a near floor edge, and a door frame's top piece casts nothing
// when it sits on one.
bool castsAtAll(const world::LiveItem& caster, const world::LiveItem& receiver, const world::Xy& quarter) {
  if (caster.hintShadowDirections && !allShadowHintsNear(*caster.hintShadowDirections, quarter)) return false;
  if (caster.type == world::ItemType::doorLegs && !onNearFloorEdge(caster, quarter)) return false;
  if (caster.type == world::ItemType::doorFrame) {
    const auto* payload = payloadOf<world::DoorPartPayload>(caster);
    if (payload != nullptr && payload->part == world::DoorFramePart::top && onNearFloorEdge(caster, quarter)) {
      return false;
    }
  }
  if (caster.noShadowCastOn) {
    const std::vector<world::ItemType>& refused = *caster.noShadowCastOn;
    if (std::find(refused.begin(), refused.end(), receiver.type) != refused.end()) return false;
  }
  return true;
}

// Among the items over the receiver, those whose shadow shows on its top.
bool castsOnto(const world::LiveItem& caster, const world::LiveItem& receiver, const world::Xy& quarter) {
  // Near-facing walls and near-edge door legs always cast. After them, hints decide alone. Without
  // hints, castsShadowWhileStoodOn casts. Otherwise the caster's bottom must be strictly above the
  // receiver's top, unlike the closed test in reachesInto.
  if (caster.type == world::ItemType::wall) {
    const std::optional<SideFacing> facing = sideFacingOf(caster);
    if (facing && directionIsNear(facing->vector, quarter)) return true;
  }
  if (caster.type == world::ItemType::doorLegs && onNearFloorEdge(caster, quarter)) return true;
  if (caster.hintShadowDirections) return allShadowHintsNear(*caster.hintShadowDirections, quarter);
  if (caster.castsShadowWhileStoodOn) return true;
  return caster.box().z > receiver.box().z + receiver.box().zd;
}

// Walls repeat their shadow over their tiles, other items over their own repeats across the
// floor plan (a stack throws one shadow).
world::PartialXyz shadowRepeats(const world::LiveItem& caster) {
  if (caster.type == world::ItemType::wall) {
    const std::optional<SideFacing> facing = sideFacingOf(caster);
    world::PartialXyz times;
    if (facing) {
      // One repeat per 16 world units along the width axis: a wall 64 long gives 4. A wall without
      // facing gets no repeats set.
      const double tiles = world::boxExtent(caster.box(), facing->width) / 16;
      (facing->width == world::Axis::x ? times.x : times.y) = tiles;
    }
    return times;
  }
  // z is left unset, so stacked repeats throw one shadow.
  const world::Xyz counts = repeatCountsOf(caster);
  return {counts.x, counts.y, std::nullopt};
}

world::Box movedByShadowOffset(const world::Box& box, const std::optional<world::Xyz>& offset) {
  // Only the position moves; the extents stay.
  if (!offset) return box;
  return {box.x + offset->x, box.y + offset->y, box.z + offset->z, box.xd, box.yd, box.zd};
}

}  // namespace

ShadowView::ShadowView(SceneNode& itemGraphics)
    : graphics_(itemGraphics),
      stage_(itemGraphics.emplaceChild<SceneNode>("ItemShadowRenderer")),
      shadows_(stage_.emplaceChild<SceneNode>("shadows")) {
  // Over the item's own sprites, whenever they are remade.
  stage_.setZIndex(1);
  // Hidden until update finds a caster.
  stage_.visible = false;
}

ShadowView::~ShadowView() {
  // Undoes any darkening update left on the item's graphics before detaching the stage.
  graphics_.tint = kLitReceiverTint;
  graphics_.removeChild(stage_);
}

void ShadowView::update(const world::LiveItem& receiver, world::ItemHandle handle, const ShadowDrawing& drawing) {
  const AppearanceContext& context = drawing.context;
  const world::LiveRoom& room = context.room;
  // Compared by address, so a different quarter object counts as a new quarter even with equal
  // values, and all cached shadows are rebuilt.
  if (quarter_ != &context.quarter) {
    quarter_ = &context.quarter;
    shadows_.removeChildren();
    casters_.clear();
    dropMask();
  }
  // Added once; never while uncolourised.
  if (stage_.filters.empty() && !context.uncolourised) stage_.filters.push_back(&drawing.filters.alpha66());
  // Shadows not marked seen again in the loop below are removed after it.
  for (CasterShadow& shadow : casters_) shadow.seen = false;
  wholeShadowBoxes_.clear();
  const world::Box space = spaceAbove(receiver.box());
  // Refills the reused neighbourhood_ buffer, passing the receiver's handle.
  room.spatialIndex().getCuboidNeighbourhood(space, handle, neighbourhood_);
  // The receiver's own corner: its box's, as its sprite is drawn for it.
  const world::Xyz receiverCorner = nearCornerWorldOffset(receiver, std::nullopt, context.quarter);
  for (const world::ItemHandle candidate : neighbourhood_) {
    const world::LiveItem& caster = room.item(candidate);
    if (!caster.shadowCastTexture || !reachesInto(caster.box(), space) ||
        !castsAtAll(caster, receiver, context.quarter)) {
      continue;
    }
    // Counted for coverage before castsOnto, so a caster whose shadow isn't drawn here can still
    // darken the receiver.
    if (caster.castsWholeShadows) wholeShadowBoxes_.push_back(movedByShadowOffset(caster.box(), caster.shadowOffset));
    if (!castsOnto(caster, receiver, context.quarter)) continue;
    // The reference points into casters_, so it is used only before the next emplace_back.
    CasterShadow& shadow = shadowOf(caster, room.refTo(candidate), drawing);
    shadow.seen = true;
    const world::Xy at = shadowPosition(caster.box(), shadow.nearCorner, caster.shadowOffset.value_or(world::Xyz{}),
                                        receiver.box(), receiverCorner, context.quarter);
    shadow.node->position = {static_cast<float>(at.x), static_cast<float>(at.y)};
    for (SpritePart& part : shadow.parts) part.animate(drawing.timing, drawing.sheet);
  }
  std::erase_if(casters_, [&](const CasterShadow& shadow) {
    if (!shadow.seen) shadows_.removeChild(*shadow.node);
    return !shadow.seen;
  });
  // Uncolourised drawing never darkens the receiver.
  const bool hidden = !context.uncolourised && shadowsCoverFootprint(receiver.box(), wholeShadowBoxes_);
  graphics_.tint = hidden ? kWholeShadowTint : kLitReceiverTint;
  stage_.visible = !casters_.empty();
  // The mask exists only while some shadow shows.
  if (stage_.visible) {
    showMask(receiver, shadowMaskOf(receiver, context), drawing);
  } else {
    dropMask();
  }
}

// Finds the caster's shadow by reference or builds one. A new shadow gets its near corner from the
// caster's render box at this quarter, a node under shadows_, and sprite parts from
// castShadowPicture. A caster without a picture gets an empty default one. Grid repeats become one
// part per cell, using the animation's frame count when animated.
ShadowView::CasterShadow& ShadowView::shadowOf(const world::LiveItem& caster, const world::ItemRef& ref,
                                               const ShadowDrawing& drawing) {
  const auto existing = std::find_if(casters_.begin(), casters_.end(),
                                     [&](const CasterShadow& shadow) { return shadow.caster == ref; });
  if (existing != casters_.end()) return *existing;
  CasterShadow& shadow = casters_.emplace_back();
  shadow.caster = ref;
  shadow.nearCorner = nearCornerWorldOffset(
      caster, renderBoxFor(caster, drawing.context.quarter, standardItemRenderExtents()), drawing.context.quarter);
  shadow.node = &shadows_.emplaceChild<SceneNode>("shadow " + caster.id);
  // Casters keep their shadow shape; its mirroring turns with the quarter, which starts afresh.
  const ShadowPicture picture = castShadowPicture(caster, drawing.context.quarter).value_or(ShadowPicture{});
  SpriteDescriptor descriptor;
  (picture.animated ? descriptor.animationId : descriptor.textureId) = picture.id;
  descriptor.flipX = picture.flipX;
  descriptor.paused = drawing.context.paused;
  descriptor.times = shadowRepeats(caster);
  descriptor.cameraQuarterAngle = &drawing.context.quarter;
  if (!isGrid(descriptor.times)) {
    shadow.parts.push_back(makeSpritePart(*shadow.node, descriptor, nullptr, drawing.sheet));
    return shadow;
  }
  const std::size_t frameCount =
      descriptor.animated() ? animationById(drawing.sheet.tables().animations, descriptor.animationId).frames.size() : 0;
  layOutGrid(descriptor, frameCount, cells_);
  for (const GridCell& cell : cells_) shadow.parts.push_back(makeSpritePart(*shadow.node, descriptor, &cell, drawing.sheet));
  return shadow;
}

void ShadowView::showMask(const world::LiveItem& receiver, const std::optional<ShadowPicture>& mask,
                          const ShadowDrawing& drawing) {
  if (!mask) return;  // floors show every shadow whole
  // The same picture is already built, so nothing changes.
  if (maskOffset_ != nullptr && shownMask_ == mask) return;
  dropMask();
  shownMask_ = mask;
  maskOffset_ = &stage_.emplaceChild<SceneNode>("shadowMaskOffset");
  // The node isn't drawn itself; it only serves as the stage's mask below.
  maskOffset_->visible = false;
  // Shifted by the receiver's own shadow offset, projected to screen.
  if (receiver.shadowOffset) {
    const world::Xy offset = projectToScreen(*receiver.shadowOffset, drawing.context.quarter);
    maskOffset_->position = {static_cast<float>(offset.x), static_cast<float>(offset.y)};
  }
  const world::Xyz counts = repeatCountsOf(receiver);
  SpriteDescriptor descriptor;
  (mask->animated ? descriptor.animationId : descriptor.textureId) = mask->id;
  descriptor.flipX = mask->flipX;
  // Example: a stack 3 high with raise 12 sits at y = -12 - 2*12 = -36.
  descriptor.y = -mask->raise - (counts.z - 1) * kShadowMaskLevelPx;
  descriptor.times = {counts.x, counts.y, std::nullopt};
  descriptor.cameraQuarterAngle = &drawing.context.quarter;
  if (isGrid(descriptor.times)) {
    // Zero frames, since masks are never animated.
    layOutGrid(descriptor, 0, cells_);
    for (const GridCell& cell : cells_) makeSpritePart(*maskOffset_, descriptor, &cell, drawing.sheet);
  } else {
    makeSpritePart(*maskOffset_, descriptor, nullptr, drawing.sheet);
  }
  stage_.mask = maskOffset_;
}

void ShadowView::dropMask() {
  // The stage stops pointing at the mask before its node is removed.
  stage_.mask = nullptr;
  shownMask_.reset();
  if (maskOffset_ != nullptr) stage_.removeChild(*maskOffset_);
  maskOffset_ = nullptr;
}

}  // namespace twinnel::render
