/*
 * Maps each item type to its appearance kind and drives that kind on every call. The kind's key is
 * compared with the one kept in AppearanceMemory, and the sprites are rebuilt only when nothing
 * has been built yet or the key has changed. The kind's frame step, if it has one, then runs on
 * every call. The key helpers here let a kind build once, rebuild on every quarter, or rebuild on
 * quarters only when the item is wider than one block.
 */
#include "render/appearance/update_appearance.h"

#include "render/appearance/appearance_builder.h"
#include "render/appearance/appearance_kinds.h"
#include "render/depth/item_config.h"

namespace twinnel::render {

// Unlisted types return null and end up with no sprites.
const AppearanceKind* appearanceKindOf(world::ItemType type) {
  using world::ItemType;
  switch (type) {
    case ItemType::block: return &kBlockAppearance;
    case ItemType::barrier: return &kBarrierAppearance;
    case ItemType::deadlyBlock: return &kDeadlyBlockAppearance;
    case ItemType::spikes:
    case ItemType::moveableDeadly:
    case ItemType::movingPlatform:
    case ItemType::pushableBlock:
    case ItemType::hushPuppy:
    case ItemType::ball: return &kFixedStillAppearance;
    case ItemType::slidingBlock:
    case ItemType::portableBlock: return &kStyledStillAppearance;
    case ItemType::slidingDeadly: return &kSlidingDeadlyAppearance;
    case ItemType::switchItem: return &kSwitchAppearance;
    case ItemType::button: return &kButtonAppearance;
    case ItemType::conveyor: return &kConveyorAppearance;
    case ItemType::lift: return &kLiftAppearance;
    case ItemType::teleporter:
    case ItemType::portableTeleporter: return &kTeleporterAppearance;
    case ItemType::lamp: return &kLampAppearance;
    case ItemType::mirror: return &kMirrorAppearance;
    case ItemType::lightBeam: return &kLightBeamAppearance;
    case ItemType::sceneryCrown: return &kSceneryCrownAppearance;
    case ItemType::pickup: return &kPickupAppearance;
    case ItemType::charles: return &kCharlesAppearance;
    case ItemType::joystick: return &kJoystickAppearance;
    case ItemType::spring: return &kSpringAppearance;
    case ItemType::monster: return &kMonsterAppearance;
    case ItemType::sceneryPlayer: return &kSceneryPlayerAppearance;
    case ItemType::bubbles: return &kBubblesAppearance;
    case ItemType::firedDoughnut: return &kFiredDoughnutAppearance;
    case ItemType::particle: return &kParticleAppearance;
    case ItemType::wall: return &kWallAppearance;
    case ItemType::doorFrame: return &kDoorFrameAppearance;
    case ItemType::doorLegs: return &kDoorLegsAppearance;
    default: return nullptr;
  }
}

AppearanceKey onceKey(const world::LiveItem&, const AppearanceContext&) { return {}; }

AppearanceKey quarterKey(const world::LiveItem&, const AppearanceContext& context) {
  return {.quarter = &context.quarter};
}

AppearanceKey quarterIfWideKey(const world::LiveItem& item, const AppearanceContext& context) {
  const world::Xyz counts = repeatCountsOf(item);
  // An item one block wide in both x and y is built once. A wider item rebuilds whenever the
  // quarter key changes.
  return counts.x > 1 || counts.y > 1 ? quarterKey(item, context) : onceKey(item, context);
}

bool updateAppearance(const world::LiveItem& item, const AppearanceContext& context, AppearanceMemory& memory,
                      ItemAppearance& out) {
  // Frame adjustments are reset on every call, so a frame step sets only what applies to this
  // frame.
  out.frame = FrameAdjustments{};
  const AppearanceKind* kind = appearanceKindOf(item.type);
  if (kind == nullptr) {
    // A type without a kind clears its sprites once and reports a rebuild only on that first call.
    const bool rebuilt = !memory.built;
    if (rebuilt) out.sprites.clear();
    memory.built = true;
    return rebuilt;
  }
  const AppearanceKey key = kind->key(item, context);
  // Memory that has not been built forces a build whatever the key.
  const bool rebuild = !memory.built || key != memory.key;
  if (rebuild) {
    AppearanceBuilder builder(item, context, out);
    kind->build(builder, memory);
    // Stored only after the build returns, so a build that throws leaves the memory as it was and
    // is tried again on the next call.
    memory.key = key;
    memory.built = true;
  }
  // The frame step is told whether this call rebuilt, which lets springs show a hold instead of a
  // bounce.
  if (kind->frame != nullptr) kind->frame(item, context, rebuild, memory, out.frame);
  return rebuild;
}

}  // namespace twinnel::render
