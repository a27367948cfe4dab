/*
 * Chooses the pictures shadows are made from: the mask each receiver type clips shadows to,
 * whether a type receives shadows at all, and the picture a caster throws. Most masks are fixed
 * sheet ids. Characters, monsters and Charles pick a directional mask by turning their facing into
 * the camera frame. Conveyors, barriers and door legs mirror their mask by which world axis runs
 * across the screen at this quarter. The types receivesShadows accepts are exactly the ones
 * shadowMaskOf has a case for, plus floors, so a new receiving type needs a case in both.
 */
#include "render/architecture/shadow_tables.h"

#include <cmath>

#include "render/architecture/door_layout.h"
#include "render/architecture/side_facing.h"
#include "render/depth/camera_angles.h"
#include "render/depth/item_config.h"
#include "sim/travel/teleporters.h"
#include "world/catalogue/named_enum.h"
#include "world/geometry/camera_orientation.h"
#include "world/geometry/direction_of_vector.h"
#include "world/geometry/direction_vectors.h"

namespace twinnel::render {

namespace {

// Pixels the mask is raised for the twinnel type, which borrows the zozo masks, and for Charles.
constexpr double kMaskLevelPx = 12;

// Masks built here are never animated; raise lifts the picture by that many pixels.
std::optional<ShadowPicture> maskClippedBy(std::string id, bool flipX = false, double raise = 0) {
  return ShadowPicture{std::move(id), false, flipX, raise};
}

// Whether the camera at this quarter shows a world axis running across the screen's x.
bool maskAxisShowsAlongX(world::Axis axis, const world::Xy& quarter) {
  const world::Xyz unit = alongAxis(axis, 1);
  const world::Xy turned = world::rotateIntoCameraFrame(world::Xy{unit.x, unit.y}, quarter);
  // A diagonal tie counts as not along x.
  return std::abs(turned.x) > std::abs(turned.y);
}

// Only the horizontal components decide; z is dropped.
world::Axis maskAxisOf(const world::Xyz& vector) { return world::dominantAxis({vector.x, vector.y}); }

// Things seen from four sides: a left and an away picture, mirrored for right and towards.
std::optional<ShadowPicture> fourWayFacingMask(std::string_view name, const world::Xyz& facing, const AppearanceContext& context,
                           double raise) {
  const world::Xy turned = world::rotateIntoCameraFrame(world::Xy{facing.x, facing.y}, context.drawingAngle);
  // Number 2 uses d2 as drawn and 0 uses d2 mirrored. Number 6 uses d4 mirrored, and any other
  // number uses d4 as drawn.
  const int number = world::directionNumberXy4Of(turned.x, turned.y);
  const bool side = number == 0 || number == 2;
  return maskClippedBy("shadowMask." + std::string(name) + (side ? ".d2" : ".d4"), number == 0 || number == 6, raise);
}

// The characters: eight directions, the three facing the left drawn as the right's mirror images.
std::optional<ShadowPicture> eightWayPlayableMask(std::string_view name, const world::Xyz& facing, bool falling,
                             const AppearanceContext& context, double raise) {
  const world::Xy turned = world::rotateIntoCameraFrame(world::Xy{facing.x, facing.y}, context.drawingAngle);
  int number = world::directionNumberXy8Of(turned.x, turned.y);
  bool flipX = false;
  // Example: 7 becomes d3 with flipX set. Numbers outside 0, 6 and 7 keep their own picture.
  if (number == 0 || number == 7 || number == 6) {
    number = number == 0 ? 2 : number == 7 ? 3 : 4;
    flipX = true;
  }
  // A single character, so the number must lie between 0 and 9.
  const std::string digit(1, static_cast<char>('0' + number));
  const std::string fallingId = "shadowMask." + std::string(name) + ".falling.d" + digit;
  // The falling mask is optional. It is used only when the sheet has that frame; otherwise the
  // standing mask for the same direction is used.
  if (falling && context.sheet.frames.contains(fallingId)) return maskClippedBy(fallingId, flipX, raise);
  return maskClippedBy("shadowMask." + std::string(name) + ".d" + digit, flipX, raise);
}

std::optional<ShadowPicture> characterMask(const world::LiveItem& item, const AppearanceContext& context) {
  const auto* character = payloadOf<world::CharacterPayload>(item);
  if (character == nullptr) return {};
  // A zero visual facing means none is set, so the logical facing is used.
  const bool hasVisual = character->visualFacingVector.x != 0 || character->visualFacingVector.y != 0;
  const world::Xyz& facing = hasVisual ? character->visualFacingVector : character->facing;
  const bool falling = character->action == world::CharacterAction::falling;
  // The twinnel type uses the zozo masks, raised. Other characters use masks named after their
  // type, not raised.
  if (item.type == world::ItemType::twinnel) return eightWayPlayableMask("zozo", facing, falling, context, kMaskLevelPx);
  return eightWayPlayableMask(world::nameOf(item.type), facing, falling, context, 0);
}

std::optional<ShadowPicture> sceneryPlayerMask(const world::LiveItem& item, const AppearanceContext& context) {
  const auto* config = configOf<world::SceneryPlayerConfig>(item);
  if (config == nullptr) return {};
  // Scenery players never fall and face their configured start direction.
  const world::Xyz& facing = world::unitVectorOf(config->startDirection.value);
  if (config->which == world::SceneryCharacter::twinnel) return eightWayPlayableMask("zozo", facing, false, context, kMaskLevelPx);
  return eightWayPlayableMask(world::nameOf(config->which), facing, false, context, 0);
}

std::optional<ShadowPicture> monsterMask(const world::LiveItem& item, const AppearanceContext& context) {
  const auto* config = configOf<world::MonsterConfig>(item);
  // The payload may be absent; turtles and skiZozos then face (0, -1).
  const auto* monster = payloadOf<world::MonsterPayload>(item);
  if (config == nullptr) return std::nullopt;
  switch (config->which) {
    case world::MonsterKind::homingBot: return maskClippedBy("shadowMask.smallRound");
    case world::MonsterKind::dalek: return maskClippedBy("shadowMask.dalek");
    case world::MonsterKind::turtle:
    case world::MonsterKind::skiZozo:
      return fourWayFacingMask(world::nameOf(config->which), monster != nullptr ? monster->facing : world::Xyz{0, -1, 0},
                        context, 0);
    // Other kinds get no mask, in step with receivesShadows refusing them.
    default: return std::nullopt;
  }
}

std::optional<ShadowPicture> pickupMask(const world::LiveItem& item) {
  const auto* config = configOf<world::PickupConfig>(item);
  // Without config the pickup is treated as a bag, which falls through to the blank mask.
  switch (config != nullptr ? config->gives : world::PickupKind::bag) {
    case world::PickupKind::scroll: return maskClippedBy("shadowMask.scroll");
    case world::PickupKind::doughnuts: return maskClippedBy("shadowMask.doughnuts");
    case world::PickupKind::fast:
    case world::PickupKind::extraLife:
    case world::PickupKind::jumps:
    case world::PickupKind::shield: return maskClippedBy("shadowMask.whiteRabbit");
    default: return maskClippedBy("blank");
  }
}

std::optional<ShadowPicture> teleporterMask(const world::LiveItem& item, const AppearanceContext& context) {
  const std::string type(world::nameOf(item.type));
  // An inactive teleporter uses the artificial mask, not one named after its type.
  if (!sim::isActiveTeleporter(item, context.gameInPlay)) return maskClippedBy("shadowMask.artificial");
  // Riders missing from the room are skipped. Any zozo, viroz or twinnel among the rest switches
  // to the flashing mask.
  for (const world::ItemHandle rider : item.state.stoodOnBy) {
    if (!context.room.contains(rider)) continue;
    const world::ItemType riderType = context.room.item(rider).type;
    if (riderType == world::ItemType::zozo || riderType == world::ItemType::viroz ||
        riderType == world::ItemType::twinnel) {
      return maskClippedBy("shadowMask." + type + ".flashing");
    }
  }
  return maskClippedBy("shadowMask." + type);
}

std::optional<ShadowPicture> doorLegsMask(const world::LiveItem& item, const AppearanceContext& context) {
  const std::optional<SideFacing> facing = sideFacingOf(item);
  const auto* payload = payloadOf<world::DoorPartPayload>(item);
  if (!facing || payload == nullptr) return {};
  // Legs on a near floor edge are drawn as a floating threshold, so their mask matches. The mask
  // is mirrored when the door's axis doesn't run along screen x.
  const bool nearEdge = legsOnNearFloorEdge(*payload, *facing, context.quarter);
  return maskClippedBy(nearEdge ? "shadowMask.door.floatingThreshold.double.d2" : "shadowMask.door.legs.threshold.double.d2",
                   !maskAxisShowsAlongX(facing->direction, context.quarter));
}

}  // namespace

// Types with styles fall back to a default when their config is missing. Blocks use organic,
// deadly blocks use volcano, portable blocks use the small block and sliding blocks use small
// round.
std::optional<ShadowPicture> shadowMaskOf(const world::LiveItem& receiver, const AppearanceContext& context) {
  using world::ItemType;
  switch (receiver.type) {
    case ItemType::block: {
      const auto* config = configOf<world::BlockConfig>(receiver);
      return maskClippedBy("shadowMask." + std::string(world::nameOf(config != nullptr ? config->style
                                                                                    : world::BlockStyle::organic)));
    }
    case ItemType::lift: return maskClippedBy("shadowMask.smallBlock");
    case ItemType::conveyor: {
      const auto* conveyor = configOf<world::ConveyorConfig>(receiver);
      // A conveyor without config is taken to run along y.
      const world::Axis axis = conveyor != nullptr ? maskAxisOf(world::unitVectorOf(conveyor->direction)) : world::Axis::y;
      return maskClippedBy("shadowMask.conveyor", maskAxisShowsAlongX(axis, context.quarter));
    }
    case ItemType::doorLegs: return doorLegsMask(receiver, context);
    case ItemType::teleporter:
    case ItemType::portableTeleporter: return teleporterMask(receiver, context);
    case ItemType::barrier: {
      const auto* barrier = configOf<world::BarrierConfig>(receiver);
      // Barriers lie along x unless configured along y; their mask is raised by one pixel.
      const world::Axis axis =
          barrier != nullptr && barrier->axis == world::BarrierAxis::y ? world::Axis::y : world::Axis::x;
      return maskClippedBy("shadowMask.barrier.d2", maskAxisShowsAlongX(axis, context.quarter), 1);
    }
    case ItemType::spring: return maskClippedBy("shadowMask.spring.released");
    case ItemType::lamp: return maskClippedBy("shadowMask.lamp");
    case ItemType::pushableBlock: return maskClippedBy("shadowMask.stepStool");
    case ItemType::movingPlatform: return maskClippedBy("shadowMask.sandwich");
    case ItemType::hushPuppy: return maskClippedBy("shadowMask.hushPuppy");
    case ItemType::spikes: return maskClippedBy("shadowMask.spikes");
    case ItemType::switchItem: return maskClippedBy("shadowMask.switch");
    case ItemType::joystick: return maskClippedBy("shadowMask.joystick");
    case ItemType::ball: return maskClippedBy("shadowMask.ball");
    case ItemType::button: return maskClippedBy("shadowMask.buttonInGame");
    case ItemType::mirror: return maskClippedBy("shadowMask.artificial");
    case ItemType::portableBlock: {
      const auto* config = configOf<world::PortableBlockConfig>(receiver);
      const bool drum = config != nullptr && config->style == world::PortableBlockStyle::drum;
      return maskClippedBy(drum ? "shadowMask.drum" : "shadowMask.smallBlock");
    }
    case ItemType::slidingBlock: {
      const auto* config = configOf<world::SlidingBlockConfig>(receiver);
      const bool book = config != nullptr && config->style == world::SlidingBlockStyle::book;
      // The book mask is always mirrored.
      return book ? maskClippedBy("shadowMask.book", true) : maskClippedBy("shadowMask.smallRound");
    }
    case ItemType::deadlyBlock: {
      const auto* config = configOf<world::DeadlyBlockConfig>(receiver);
      const bool volcano = config == nullptr || config->style == world::DeadlyBlockStyle::volcano;
      return maskClippedBy(volcano ? "shadowMask.volcano" : "shadowMask.toaster");
    }
    case ItemType::pickup: return pickupMask(receiver);
    case ItemType::slidingDeadly: return maskClippedBy("shadowMask.smallRound");
    case ItemType::monster: return monsterMask(receiver, context);
    case ItemType::charles: {
      const auto* charles = payloadOf<world::CharlesPayload>(receiver);
      // Without a payload Charles faces (0, -1); his mask is raised like the twinnel's.
      return fourWayFacingMask("charles", charles != nullptr ? charles->facing : world::Xyz{0, -1, 0}, context, kMaskLevelPx);
    }
    case ItemType::zozo:
    case ItemType::viroz:
    case ItemType::twinnel: return characterMask(receiver, context);
    case ItemType::sceneryPlayer: return sceneryPlayerMask(receiver, context);
    // Floors and every other type get no mask, so shadows on them are drawn unclipped.
    default: return {};
  }
}

bool receivesShadows(const world::LiveItem& receiver) {
  using world::ItemType;
  switch (receiver.type) {
    case ItemType::floor: {
      const auto* config = configOf<world::FloorConfig>(receiver);
      // A floor without config receives; one whose floor type is none does not.
      return config == nullptr || config->floorType != world::FloorType::none;
    }
    case ItemType::monster: {
      const auto* config = configOf<world::MonsterConfig>(receiver);
      if (config == nullptr) return false;
      const world::MonsterKind kind = config->which;
      return kind == world::MonsterKind::homingBot || kind == world::MonsterKind::dalek ||
             kind == world::MonsterKind::turtle || kind == world::MonsterKind::skiZozo;
    }
    case ItemType::block:
    case ItemType::lift:
    case ItemType::conveyor:
    case ItemType::doorLegs:
    case ItemType::teleporter:
    case ItemType::portableTeleporter:
    case ItemType::barrier:
    case ItemType::spring:
    case ItemType::lamp:
    case ItemType::pushableBlock:
    case ItemType::movingPlatform:
    case ItemType::hushPuppy:
    case ItemType::spikes:
    case ItemType::switchItem:
    case ItemType::joystick:
    case ItemType::ball:
    case ItemType::button:
    case ItemType::mirror:
    case ItemType::portableBlock:
    case ItemType::slidingBlock:
    case ItemType::deadlyBlock:
    case ItemType::pickup:
    case ItemType::slidingDeadly:
    case ItemType::charles:
    case ItemType::zozo:
    case ItemType::viroz:
    case ItemType::twinnel:
    case ItemType::sceneryPlayer: return true;
    default: return false;
  }
}

// None when the caster has no shadow texture. The picture is mirrored when exactly one of the
// texture's own flipX and the quarter's sprite flip applies, so a mirrored texture at a flipping
// quarter is drawn unmirrored.
std::optional<ShadowPicture> castShadowPicture(const world::LiveItem& caster, const world::Xy& quarter) {
  if (!caster.shadowCastTexture) return std::nullopt;
  const world::ShadowCastTexture& texture = *caster.shadowCastTexture;
  const bool mirrored = texture.flipX.value_or(false);
  const bool turned = texture.flipsOnOddQuarterCameraTurns.value_or(false) && spritesFlipped(quarter);
  return ShadowPicture{texture.id, texture.animated, mirrored != turned, 0};
}

}  // namespace twinnel::render
