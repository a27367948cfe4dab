/*
 * Draws monsters. The key packs everything their sprites depend on (facing art, activated,
 * stunned, flipped, and a homing bot that walks), so the sprites are rebuilt only when one of
 * these changes. The build derives a MonsterLook from the item's config and payload, emits the
 * sprites for that kind, then applies the flip. The per-frame step bobs the upper sprite, or the
 * whole item, of some kinds while they are activated. A missing monster config or an unlisted kind
 * throws an Error that carries the config as JSON.
 */
#include <cmath>
#include <string>

#include "render/appearance/appearance_kinds.h"
#include "render/appearance/art_direction.h"
#include "render/depth/camera_angles.h"
#include "render/depth/item_config.h"
#include "world/catalogue/config_json.h"
#include "world/catalogue/named_enum.h"
#include "world/error.h"

// Monsters: a four-way picture or an animation in place, some stacked on a base or a cloud of
// bubbles, some bobbing while they are on.

namespace twinnel::render {

namespace {

// The inputs to a monster's sprites. The defaults stand for whatever the item's payload does not
// supply.
struct MonsterLook {
  world::MonsterKind which = world::MonsterKind::dalek;
  bool activated = false;
  bool stunned = false;
  int art = 0;
  bool flipped = false;
};

// A monster cannot be drawn without knowing its kind, so a missing config throws instead of
// falling back.
const world::MonsterConfig& monsterConfigOf(const world::LiveItem& item) {
  const auto* config = configOf<world::MonsterConfig>(item);
  if (config == nullptr) throw Error("unexpected monster " + world::toJson(item.config).dump());
  return *config;
}

// The kinds without a facing picture keep one orientation, except these two.
bool flipsWithCamera(world::MonsterKind which) {
  using world::MonsterKind;
  switch (which) {
    case MonsterKind::homingBot:
    case MonsterKind::helicopterBug:
    case MonsterKind::emperorsGuardian:
    case MonsterKind::emperor: return false;
    default: return true;
  }
}

// With no payload, the monster counts as deactivated and not stunned, and its art comes from a
// zero facing vector.
MonsterLook lookOf(const world::LiveItem& item, const AppearanceContext& context) {
  const auto* state = payloadOf<world::MonsterPayload>(item);
  MonsterLook look;
  look.which = monsterConfigOf(item).which;
  look.activated = state != nullptr && state->activated;
  look.stunned = state != nullptr && state->busyLickingDoughnutsOffFace;
  look.art = art4(state != nullptr ? state->facing : world::Xyz{}, context);
  look.flipped = flipsWithCamera(look.which) && spritesFlipped(context.quarter);
  return look;
}

// Any non-zero component of the walking velocity counts as walking on foot.
bool walksOnFoot(const world::LiveItem& item) {
  const world::Xyz& velocity = item.state.vels.get(world::Velocity::walking);
  return velocity.x != 0 || velocity.y != 0 || velocity.z != 0;
}

AppearanceKey monsterKey(const world::LiveItem& item, const AppearanceContext& context) {
  const MonsterLook look = lookOf(item, context);
  const bool homingBotWalks = look.which == world::MonsterKind::homingBot && walksOnFoot(item);
  // Each flag has its own bit, so two looks with the same art give different keys exactly when a
  // flag differs. For example, activated and flipped gives 1 | 4 = 5.
  const std::uint32_t state = (look.activated ? 1u : 0u) | (look.stunned ? 2u : 0u) | (look.flipped ? 4u : 0u) |
                              (homingBotWalks ? 8u : 0u);
  return {.art = look.art, .state = state};
}

// An animation with its phase from the item's hash, or the still that stands for it.
SpriteDescriptor& animationOrStill(AppearanceBuilder& builder, bool animate, std::string_view animation,
                                   std::string_view still) {
  if (!animate) return builder.still({still});
  SpriteDescriptor& sprite = builder.animation({animation});
  // The item's hash sets the phase, so monsters of the same kind do not animate in step.
  sprite.startFramePhase = builder.item().hash;
  return sprite;
}

bool darkDalek(AppearanceBuilder& builder) {
  const AppearanceContext& context = builder.context();
  // The dark dalek is used only in a dimmed room whose sheet has both the dark animation and this
  // planet's dark floor. Otherwise the plain dalek is drawn.
  return context.dimmed && builder.sheetHasAnimation({"dalek.dark"}) &&
         builder.sheetHasFrame({world::nameOf(context.room.planet), ".dark.floor"});
}

// The emperor's guardian never shows the doughnutted colours.
std::string_view guardianVariant(const MonsterLook& look, const AppearanceContext& context) {
  // A reflection takes precedence over the activation state.
  if (context.reflection) return "mirrorReflection";
  return look.activated ? "" : "deactivated";
}

void buildMonsterSprites(AppearanceBuilder& builder, const MonsterLook& look) {
  using world::MonsterKind;
  const std::string_view which = world::nameOf(look.which);
  const std::string_view h = directionDigit(look.art);
  // A stunned monster is drawn still even while activated.
  const bool moving = look.activated && !look.stunned;
  switch (look.which) {
    case MonsterKind::skiZozo: {
      const auto& style = monsterConfigOf(builder.item()).style;
      // A ski zozo with no style, or whose style has no frame for this direction in the sheet, is
      // drawn as greenAndPink.
      const std::string_view styleName = world::nameOf(style.value_or(world::SkiZozoStyle::greenAndPink));
      const bool hasStyle = builder.sheetHasFrame({"skiZozo.", styleName, ".d", h});
      builder.still({"skiZozo.", hasStyle ? styleName : "greenAndPink", ".d", h});
      return;
    }
    case MonsterKind::elephantZozo: builder.still({"elephant.d", h}); return;
    case MonsterKind::turtle:
      if (moving) {
        builder.animation({"turtle.d", h}).startFramePhase = builder.item().hash;
      } else {
        builder.still({"turtle.d", h, ".1"});
      }
      return;
    case MonsterKind::cyberman:
      // While activated or stunned, the cyberman rides jetpack bubbles and is raised one block.
      // Otherwise it stands on the floor with no bubbles.
      if (look.activated || look.stunned) builder.animation({"bubbles.jetpack"});
      builder.still({"cyberman.d", h}).y = look.activated || look.stunned ? -kStackRaise : 0;
      return;
    case MonsterKind::computerBot:
    case MonsterKind::elephant:
    case MonsterKind::monkey:
      // The base's flash plays once and stops, under a head raised one block.
      builder.animation({"headlessBase.flash"}).playOnce = PlayOnce::andStop;
      builder.still({which, ".d", h}).y = -kStackRaise;
      return;
    case MonsterKind::homingBot:
      if (moving) {
        // A moving homing bot flashes while walking on foot and scans otherwise. Its sprites carry
        // no facing digit.
        builder.animation({walksOnFoot(builder.item()) ? "headlessBase.flash" : "headlessBase.scan"});
      } else {
        builder.still({"headlessBase"});
      }
      return;
    case MonsterKind::dalek: {
      const bool dark = moving && darkDalek(builder);
      animationOrStill(builder, moving, dark ? "dalek.dark" : "dalek", "dalek.1");
      return;
    }
    case MonsterKind::helicopterBug: animationOrStill(builder, moving, "helicopterBug", "helicopterBug.1"); return;
    case MonsterKind::bubbleRobot:
      builder.still({"headlessBase"});
      // The bubbles sit on the base, raised one block.
      animationOrStill(builder, look.activated, "bubbles.blueGreen", "bubbles.blueGreen.1").y = -kStackRaise;
      return;
    case MonsterKind::emperorsGuardian:
      animationOrStill(builder, look.activated, "bubbles.cold", "bubbles.cold.1");
      builder.setVariant(guardianVariant(look, builder.context()));
      animationOrStill(builder, look.activated, "emperorsGuardian", "emperorsGuardian.1").y = -kStackRaise;
      return;
    case MonsterKind::emperor: animationOrStill(builder, look.activated, "bubbles.cold", "bubbles.cold.1"); return;
  }
  // Reached only for a kind the switch does not list, since every listed case returns.
  throw Error("unexpected monster " + world::toJson(builder.item().config).dump());
}

void buildMonster(AppearanceBuilder& builder, AppearanceMemory&) {
  const MonsterLook look = lookOf(builder.item(), builder.context());
  buildMonsterSprites(builder, look);
  // The flip follows flipsWithCamera, so the four kinds listed there never mirror.
  builder.setFlip(look.flipped);
}

struct Bobbing {
  double period = 0;
  double amplitude = 0;
};

double bob(const world::LiveItem& item, const AppearanceContext& context, const Bobbing& bobbing) {
  // The hash shifts each monster along the wave by hash × 20000. With kSlow the wave repeats every
  // 2π × 200 ≈ 1257 time units and swings by 1 pixel.
  const double offset = std::sin((context.room.roomTime + item.hash * 20000) / bobbing.period) * bobbing.amplitude;
  // Uncolourised drawing snaps the bob to whole pixels.
  return context.uncolourised ? std::round(offset) : offset;
}

void monsterFrame(const world::LiveItem& item, const AppearanceContext& context, bool, AppearanceMemory&,
                  FrameAdjustments& frame) {
  using world::MonsterKind;
  const auto* state = payloadOf<world::MonsterPayload>(item);
  const auto* config = configOf<world::MonsterConfig>(item);
  // Only an activated monster that has both a payload and a config bobs. Otherwise the frame keeps
  // its defaults.
  if (state == nullptr || config == nullptr || !state->activated) return;
  constexpr Bobbing kSlow{200, 1};
  constexpr Bobbing kFast{50, 0.25};
  switch (config->which) {
    case MonsterKind::cyberman:
    case MonsterKind::bubbleRobot:
    // These kinds raise their upper sprite one block and bob it slowly. The computer bot bobs four
    // times as fast at a quarter of the height, and the helicopter bug bobs as a whole.
    case MonsterKind::emperorsGuardian: frame.upperY = -kStackRaise + bob(item, context, kSlow); return;
    case MonsterKind::computerBot: frame.upperY = -kStackRaise + bob(item, context, kFast); return;
    case MonsterKind::helicopterBug: frame.wholeOffset.y = bob(item, context, kFast); return;
    default: return;
  }
}

}  // namespace

const AppearanceKind kMonsterAppearance{monsterKey, buildMonster, monsterFrame};

}  // namespace twinnel::render
