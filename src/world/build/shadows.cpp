/*
 * Decides the shadow each generated item casts. shadowOf maps an item's type, and for some types a
 * field of its configuration, to a texture and to whether the item casts onto what it stands on.
 * applyShadow writes both onto the item and marks it as casting whole shadows exactly when the
 * texture is the full-block one. shadowTexture and turningShadowTexture build the textures and are
 * also used by the wall and floor builders.
 */
#include "world/build/shadows.h"

#include "world/geometry/axes.h"

namespace twinnel::world {

namespace {

using enum ItemType;

struct Shadow {
  std::optional<ShadowCastTexture> texture;
  bool castsWhileStoodOn = false;
};

Shadow plain(std::string_view id, bool castsWhileStoodOn = false) { return {shadowTexture(id), castsWhileStoodOn}; }

bool monsterCastsWhileStoodOn(MonsterKind kind) {
  switch (kind) {
    case MonsterKind::emperor:
    case MonsterKind::emperorsGuardian:
    case MonsterKind::cyberman:
    case MonsterKind::turtle:
    case MonsterKind::helicopterBug: return true;
    default: return false;
  }
}

Shadow shadowOf(const LiveItem& item) {
  const ItemConfig& config = item.config;
  switch (item.type) {
    // The lift builds its texture directly and sets the second field, which shadowTexture always
    // leaves false.
    case lift: return {ShadowCastTexture{"shadow.lift", true, std::nullopt, std::nullopt}, true};
    case switchItem: return plain("shadow.smallBlock");
    case conveyor: {
      // A conveyor running along x gets the full-block texture mirrored; one running along y gets
      // it unmirrored.
      const bool alongX = axisOfDirection(std::get<ConveyorConfig>(config).direction) == Axis::x;
      return {shadowTexture(kFullBlockShadow, alongX), false};
    }
    case barrier:
      return {turningShadowTexture("shadow.barrier.d2", std::get<BarrierConfig>(config).axis == BarrierAxis::x), false};
    case spring:
    case slidingDeadly: return plain("shadow.smallRound", true);
    case firedDoughnut: return plain("shadow.smallRound");
    case block:
      return plain(std::get<BlockConfig>(config).style == BlockStyle::tower ? "shadow.smallRound" : kFullBlockShadow);
    case pushableBlock: return plain(kFullBlockShadow, true);
    case movingPlatform:
    case hushPuppy:
    case deadlyBlock:
    case teleporter:
    case spikes:
    case lamp:
    case mirror: return plain(kFullBlockShadow);
    case portableBlock:
      return plain(std::get<PortableBlockConfig>(config).style == PortableBlockStyle::drum ? "shadow.smallRound"
                                                                                           : "shadow.smallBlock");
    case pickup:
      return plain(std::get<PickupConfig>(config).gives == PickupKind::scroll ? "shadow.scroll" : "shadow.smallRound",
                   true);
    case ball: return plain("shadow.smallRound", true);
    case charles: return plain("shadow.smallRound");
    case monster:
      return plain("shadow.smallRound", monsterCastsWhileStoodOn(std::get<MonsterConfig>(config).which));
    // A scenery player casts onto what it stands on but has no texture of its own.
    case sceneryPlayer: return {std::nullopt, true};
    case zozo:
    case viroz:
    case twinnel: return plain("shadow.playable", true);
    // Types without a case, walls and floors among them, get no texture and do not cast while
    // stood on.
    default: return {};
  }
}

}  // namespace

ShadowCastTexture shadowTexture(std::string_view id, bool flipped) {
  ShadowCastTexture texture{std::string(id), false, std::nullopt, std::nullopt};
  // Only the mirroring is set here; flipping on odd quarter camera turns is added by
  // turningShadowTexture alone.
  if (flipped) texture.flipX = true;
  return texture;
}

ShadowCastTexture turningShadowTexture(std::string_view id, bool mirrored) {
  ShadowCastTexture texture = shadowTexture(id, mirrored);
  texture.flipsOnOddQuarterCameraTurns = true;
  return texture;
}

void applyShadow(LiveItem& item) {
  const Shadow shadow = shadowOf(item);
  item.shadowCastTexture = shadow.texture;
  item.castsShadowWhileStoodOn = shadow.castsWhileStoodOn;
  // The check compares ids, so conveyors, pushable blocks and every other item using
  // kFullBlockShadow count as whole, whether mirrored or not.
  item.castsWholeShadows = shadow.texture && shadow.texture->id == kFullBlockShadow;
}

}  // namespace twinnel::world
