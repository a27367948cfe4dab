#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/catalogue/config_parts.h"
#include "world/catalogue/item_configs.h"
#include "world/catalogue/item_type.h"
#include "world/geometry/records.h"
#include "world/room/item_handle.h"
#include "world/room/item_ref.h"
#include "world/room/item_payloads.h"
#include "world/room/live_values.h"
#include "world/room/velocities.h"

namespace twinnel::world {

// The shape of the shadow an item casts: a texture, or an animation when `animated`.
struct ShadowCastTexture {
  std::string id;
  bool animated = false;
  std::optional<bool> flipX;
  std::optional<bool> flipsOnOddQuarterCameraTurns;
  friend bool operator==(const ShadowCastTexture&, const ShadowCastTexture&) = default;
};

// Who moved or touched the item in the current room time.
struct ActedOnAt {
  double roomTime = kNever;
  std::vector<ItemRef> by;
  bool actedInXY = false;
  bool actedInZ = false;
};

// New contacts of a free item in one sub-step.
struct CollidedWith {
  double roomTime = kNever;
  std::vector<ItemRef> by;
};

// A displacement deferred to later room times: riders follow their support with a delay.
struct LatentMovement {
  double startAtRoomTime = 0;
  double endAtRoomTime = 0;
  Xyz velocity;  // pixels per millisecond
  ItemRef fromStandingOn;
};

// The state every item has.
struct CommonState {
  Box box;
  double movedOrResizedOnProgression = 0;
  std::optional<double> expires;
  // Riders, kept consistent with their `standingOn` by the standing operations.
  std::vector<ItemHandle> stoodOnBy;
  // Walls and door parts refuse riders: nothing may join their set.
  bool stoodOnByFixedEmpty = false;
  std::optional<Disappearing> disappearing;
  double switchedAtRoomTime = kNever;
  std::optional<SwitchSetting> switchedSetting;  // what the last device to change it applied
  double stoodOnUntilRoomTime = kNever;
  ActedOnAt actedOnAt;
  // Free items, lifts and fired doughnuts move by these.
  Vels vels;
};

// The state only free items have: falling, standing and being carried along.
struct FreeState {
  std::vector<LatentMovement> latentMovement;
  CollidedWith collidedWith;
  double controlledWithJoystickAtRoomTime = kNever;
  ItemHandle standingOn = kNoItem;  // `standingOnItemId`
  double standingOnUntilRoomTime = kNever;
  ItemRef previousStandingOn;  // `previousStandingOnItemId`
};

struct LiveItem {
  std::string id;
  std::optional<std::string> jsonItemId;
  std::optional<std::string> createdByEmitter;  // the id of the emitter that made it
  ItemType type = ItemType::block;
  // The description's configuration; program-made types keep theirs untyped.
  ItemConfig config = UntypedConfig{};
  // The builder's additions to the configuration and the type's own state.
  ItemPayload payload;
  CommonState state;
  std::optional<FreeState> free;

  std::optional<Xyz> position;  // blocks, as described; the live position is state.box
  double hash = 0;
  std::optional<double> fixedZIndex;
  std::optional<ShadowCastTexture> shadowCastTexture;
  bool castsWholeShadows = false;
  bool castsShadowWhileStoodOn = false;
  std::optional<bool> renders;
  std::optional<Xyz> shadowOffset;
  std::optional<std::vector<ItemType>> noShadowCastOn;
  std::optional<std::vector<Xyz>> hintShadowDirections;
  std::optional<bool> noSoundPan;

  const Box& box() const { return state.box; }
};

}  // namespace twinnel::world
