#pragma once

#include "render/appearance/appearance_builder.h"
#include "render/appearance/appearance_context.h"
#include "render/appearance/item_appearance.h"
#include "world/catalogue/item_type.h"
#include "world/room/live_item.h"

// How each item type is drawn: what its sprites depend on, how they are built, and what moves
// every frame without a rebuild.

namespace twinnel::render {

struct AppearanceKind {
  AppearanceKey (*key)(const world::LiveItem&, const AppearanceContext&);
  void (*build)(AppearanceBuilder&, AppearanceMemory&);
  // May be null: nothing changes between rebuilds.
  void (*frame)(const world::LiveItem&, const AppearanceContext&, bool rebuilt, AppearanceMemory&, FrameAdjustments&);
};

// Null for the types drawn elsewhere or not at all.
const AppearanceKind* appearanceKindOf(world::ItemType type);

// The usual rebuild keys.
AppearanceKey onceKey(const world::LiveItem& item, const AppearanceContext& context);
AppearanceKey quarterKey(const world::LiveItem& item, const AppearanceContext& context);
AppearanceKey quarterIfWideKey(const world::LiveItem& item, const AppearanceContext& context);

// The kinds, one family per file.
extern const AppearanceKind kBlockAppearance;
extern const AppearanceKind kBarrierAppearance;
extern const AppearanceKind kDeadlyBlockAppearance;
extern const AppearanceKind kFixedStillAppearance;
extern const AppearanceKind kStyledStillAppearance;
extern const AppearanceKind kSlidingDeadlyAppearance;
extern const AppearanceKind kSwitchAppearance;
extern const AppearanceKind kButtonAppearance;
extern const AppearanceKind kConveyorAppearance;
extern const AppearanceKind kLiftAppearance;
extern const AppearanceKind kTeleporterAppearance;
extern const AppearanceKind kLampAppearance;
extern const AppearanceKind kMirrorAppearance;
extern const AppearanceKind kLightBeamAppearance;
extern const AppearanceKind kSceneryCrownAppearance;
extern const AppearanceKind kPickupAppearance;
extern const AppearanceKind kCharlesAppearance;
extern const AppearanceKind kJoystickAppearance;
extern const AppearanceKind kSpringAppearance;
extern const AppearanceKind kMonsterAppearance;
extern const AppearanceKind kSceneryPlayerAppearance;
extern const AppearanceKind kBubblesAppearance;
extern const AppearanceKind kFiredDoughnutAppearance;
extern const AppearanceKind kParticleAppearance;
extern const AppearanceKind kWallAppearance;
extern const AppearanceKind kDoorFrameAppearance;
extern const AppearanceKind kDoorLegsAppearance;

}  // namespace twinnel::render
