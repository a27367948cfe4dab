/*
 * Builds the sprites for two kinds of door item: frame parts and the legs under raised doors. Each
 * builder reads the item's side facing and door payload and draws nothing when either is missing.
 * It picks sheet frame names by planet, dark form, facing digit and, for frames, the shown post
 * and destination hue, and falls back to "generic" or unhued art when the sheet lacks a name.
 * Positions come from the door layout functions, and both kinds are keyed on the camera quarter.
 */
#include "render/appearance/appearance_kinds.h"
#include "render/architecture/door_layout.h"
#include "render/depth/door_render_boxes.h"
#include "render/depth/item_config.h"
#include "world/catalogue/named_enum.h"

// Door frames in the colour of the room they lead to, and the legs under raised doors.

namespace twinnel::render {

namespace {

// Uses the room-hue lookup for the door's target room only when the item has a door config and the
// lookup is set and callable; otherwise, or when the lookup returns nothing, the frame takes the
// current room's hue.
world::Hue destinationHue(const world::LiveItem& door, const AppearanceContext& context) {
  const auto* config = configOf<world::DoorConfig>(door);
  if (config != nullptr && context.roomHues != nullptr && *context.roomHues) {
    if (const std::optional<world::Hue> hue = (*context.roomHues)(config->toRoom)) return *hue;
  }
  return context.room.color.hue;
}

void buildDoorFrame(AppearanceBuilder& builder, AppearanceMemory&) {
  const world::LiveItem& frame = builder.item();
  const AppearanceContext& context = builder.context();
  const std::optional<SideFacing> facing = sideFacingOf(frame);
  const auto* payload = payloadOf<world::DoorPartPayload>(frame);
  // A frame item with no part in its payload has nothing to show, so it gets no sprite.
  if (!facing || payload == nullptr || !payload->part) return;
  const std::optional<RenderBox> renderBox = doorFrameRenderBox(frame, context.quarter);
  const std::string_view w = doorArtDigit(*facing);
  // The planet's own frame art is used only if the sheet has its near post for this digit; for a
  // door along y that is "door.frame.<planet>.d2.near". Otherwise "generic" is used for every
  // part.
  const std::string_view planet =
      builder.sheetHasFrame({"door.frame.", world::nameOf(context.room.planet), ".d", w, ".near"})
          ? world::nameOf(context.room.planet)
          : std::string_view{"generic"};
  const std::string_view part = world::nameOf(shownFramePart(*payload->part, *facing, context.quarter));
  const std::string_view hue = world::nameOf(destinationHue(frame, context));
  // The dark form is chosen only in a dimmed room and only if the sheet has this exact dark, hued
  // frame; a dark frame with no entry for the hue is never picked.
  const bool dark = context.dimmed && builder.sheetHasFrame({"door.frame.", planet, ".dark.d", w, ".", part, ".hue=", hue});
  const std::string_view shade = dark ? ".dark" : "";
  // Hues the sheet has no frame colouring for show the frame as drawn.
  const bool hued = builder.sheetHasFrame({"door.frame.", planet, shade, ".d", w, ".", part, ".hue=", hue});
  SpriteDescriptor& sprite = builder.still(
      {"door.frame.", planet, shade, ".d", w, ".", part, hued ? ".hue=" : "", hued ? hue : std::string_view{}});
  // A door with no render box is placed as if the box were all zero, so the shift across the
  // doorway adds nothing.
  const world::Xy position =
      doorFramePosition(*payload->part, *facing, frame.box(), renderBox.value_or(RenderBox{}), context.quarter);
  sprite.x = position.x;
  sprite.y = position.y;
  sprite.flipX = builder.flipped();
}

void buildDoorLegs(AppearanceBuilder& builder, AppearanceMemory&) {
  const world::LiveItem& legs = builder.item();
  const AppearanceContext& context = builder.context();
  const std::optional<SideFacing> facing = sideFacingOf(legs);
  const auto* payload = payloadOf<world::DoorPartPayload>(legs);
  if (!facing || payload == nullptr) return;
  const bool nearEdge = legsOnNearFloorEdge(*payload, *facing, context.quarter);
  // A missing height counts as 0, which still yields a base and a threshold on a far edge but no
  // pieces at all on a near floor edge.
  const int height = static_cast<int>(payload->height.value_or(0));
  const world::Xy position = doorLegsPosition(nearEdge, *facing, legs.box(), context.quarter);
  const std::string_view planet = world::nameOf(context.room.planet);
  const std::string_view w = doorArtDigit(*facing);
  for (const LegPiece& piece : legPieces(nearEdge, height)) {
    const bool dark = context.dimmed && builder.sheetHasFrame({planet, ".dark.", piece.name, ".d", w});
    // Dark pieces always come from the planet, because the dark test already proved the frame
    // exists. Lit pieces use the planet's art only where the sheet has it, else "generic".
    const std::string_view source =
        dark ? planet : (builder.sheetHasFrame({planet, ".", piece.name, ".d", w}) ? planet : "generic");
    SpriteDescriptor& sprite = builder.still({source, dark ? ".dark." : ".", piece.name, ".d", w});
    sprite.x = position.x;
    sprite.y = position.y - piece.raisedBy;
    sprite.flipX = builder.flipped();
    // Only the floating threshold spans two cells; its repeat count goes on the screen axis
    // matching the door's width axis, and the sprite keeps a pointer to the context's quarter.
    if (piece.cellsAlongWidth > 1) {
      (facing->width == world::Axis::x ? sprite.times.x : sprite.times.y) = piece.cellsAlongWidth;
      sprite.cameraQuarterAngle = &context.quarter;
    }
  }
}

}  // namespace

// Both kinds rebuild when the quarter key changes and leave the third slot empty.
const AppearanceKind kDoorFrameAppearance{quarterKey, buildDoorFrame, nullptr};
const AppearanceKind kDoorLegsAppearance{quarterKey, buildDoorLegs, nullptr};

}  // namespace twinnel::render
