#include <algorithm>
#include <cmath>
#include <cstdint>

#include "render/appearance/appearance_kinds.h"
#include "render/depth/camera_angles.h"
#include "render/depth/item_config.h"
#include "render/depth/projection.h"
#include "render/sprites/animation_playback.h"
#include "world/geometry/axes.h"
#include "world/geometry/boxes.h"
#include "world/geometry/direction_of_vector.h"

// Light beams: a row of short animated segments that flow along the beam in step, with an end
// piece where something stops the light.

namespace twinnel::render {

namespace {

// The beam's cross-section, and the length of beam one segment stands for.
constexpr double kBeamSegmentPx = 8;
constexpr double kBeamHalfWidthPx = kBeamSegmentPx / 2;
// Lengths enter the rebuild key in 1/1024 pixel: far finer than anything drawn.
constexpr double kBeamLengthKeyUnitsPerPx = 1024;
constexpr std::string_view kBeamSegmentAnimation = "lightBeam.d0";

const world::LightBeamPayload kUnlitBeam{};

const world::LightBeamPayload& beamOf(const world::LiveItem& item) {
  const auto* state = payloadOf<world::LightBeamPayload>(item);
  return state != nullptr ? *state : kUnlitBeam;
}

bool endsInTerminus(const world::LightBeamPayload& beam) { return beam.end == world::BeamEnd::terminus; }

// The beam in its own terms: along the light (u) and across it (d).
struct BeamLayout {
  world::Axis along = world::Axis::x;
  world::Axis across = world::Axis::y;
  bool positive = true;  // the light travels towards +u
  double length = 0;
  bool alongReversed = false;  // by the camera
  bool acrossReversed = false;
};

bool reversedByCamera(world::Axis axis, const NearSides& nearSides) {
  return axis == world::Axis::x ? nearSides.nearX : nearSides.nearY;
}

BeamLayout beamLayoutOf(const world::LiveItem& item, const world::Xy& quarter) {
  const world::LightBeamPayload& beam = beamOf(item);
  const world::Axis along = world::dominantAxis(world::Xy{beam.direction.x, beam.direction.y});
  const world::Axis across = world::otherAxis(along);
  const NearSides nearSides = nearSidesOf(quarter);
  return {.along = along,
          .across = across,
          .positive = world::component(beam.direction, along) > 0,
          .length = world::boxExtent(item.state.box, along),
          .alongReversed = reversedByCamera(along, nearSides),
          .acrossReversed = reversedByCamera(across, nearSides)};
}

world::Xy beamPointOnScreen(const BeamLayout& beam, double along, double across, double up, const world::Xy& quarter) {
  world::Xyz point{0, 0, up};
  world::component(point, beam.along) = along;
  world::component(point, beam.across) = across;
  return projectToScreen(point, quarter);
}

int beamSegmentCount(double length) { return std::max(1, static_cast<int>(std::floor(length / kBeamSegmentPx + 0.5))); }

AppearanceKey lightBeamKey(const world::LiveItem& item, const AppearanceContext& context) {
  const world::LightBeamPayload& beam = beamOf(item);
  const double length = beamLayoutOf(item, context.quarter).length;
  const auto lengthUnits = static_cast<std::uint32_t>(std::lround(length * kBeamLengthKeyUnitsPerPx));
  return {.quarter = &context.quarter,
          .art = world::directionNumberXy4Of(beam.direction.x, beam.direction.y),
          .state = (lengthUnits << 1) | (endsInTerminus(beam) ? 1u : 0u)};
}

void buildLightBeam(AppearanceBuilder& builder, AppearanceMemory&) {
  const world::Xy& quarter = builder.context().quarter;
  const BeamLayout beam = beamLayoutOf(builder.item(), quarter);
  // The art runs along x in the default view; a beam seen running along y shows it mirrored.
  const bool flipped = (beam.along == world::Axis::y) != spritesFlipped(quarter);
  const bool reverse = !beam.positive != beam.alongReversed;
  // Each segment is drawn from the corner of its 8 × 8 cell nearest the viewer.
  const double nearAlong = beam.alongReversed ? kBeamSegmentPx : 0;
  const double nearAcross = beam.acrossReversed ? kBeamSegmentPx : 0;
  const int count = beamSegmentCount(beam.length);
  for (int segment = 0; segment < count; ++segment) {
    const double start = beam.positive ? segment * kBeamSegmentPx : beam.length - (segment + 1) * kBeamSegmentPx;
    const world::Xy at = beamPointOnScreen(beam, start + nearAlong, nearAcross, 0, quarter);
    SpriteDescriptor& sprite = builder.animation({kBeamSegmentAnimation});
    sprite.x = at.x;
    sprite.y = at.y;
    sprite.flipX = flipped;
    sprite.reverse = reverse;
  }
  if (!endsInTerminus(beamOf(builder.item()))) return;
  const world::Xy end =
      beamPointOnScreen(beam, beam.positive ? beam.length : 0, kBeamHalfWidthPx, kBeamHalfWidthPx, quarter);
  SpriteDescriptor& terminus = builder.animation({"lightBeam.terminus"});
  terminus.anchor = world::Xy{0.5, 0.5};
  terminus.x = end.x;
  terminus.y = end.y;
}

// Derived from room time rather than left to each sprite, so every segment shows the same
// entry whenever it was made, and a rebuilt beam carries on where it was.
void lightBeamFrame(const world::LiveItem&, const AppearanceContext& context, bool, AppearanceMemory&,
                    FrameAdjustments& frame) {
  const double entryMs =
      kAnimationEntryMs / animationById(context.sheet.animations, kBeamSegmentAnimation).animationSpeed;
  frame.heldAnimationStep = static_cast<std::uint64_t>(std::max(0.0, std::floor(context.room.roomTime / entryMs)));
}

}  // namespace

const AppearanceKind kLightBeamAppearance{lightBeamKey, buildLightBeam, lightBeamFrame};

}  // namespace twinnel::render
