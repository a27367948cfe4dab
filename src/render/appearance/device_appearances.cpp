/*
 * Chooses stills or animations for switches, buttons, teleporters and lamps from one setting of
 * each device. Each key's state encodes the setting that its build function reads again, so a key
 * and its build must stay in step. A value read in a build but left out of its key would not cause
 * a rebuild. Switches of the in-store type read a boolean from the settings lookup, and
 * teleporters ask the simulation whether they are active and check who stands on them.
 */
#include <algorithm>
#include <string>

#include "render/appearance/appearance_kinds.h"
#include "render/appearance/art_direction.h"
#include "render/depth/item_config.h"
#include "sim/travel/teleporters.h"
#include "world/catalogue/named_enum.h"
#include "world/error.h"
#include "world/geometry/direction_vectors.h"

// Switches, buttons, teleporters and lamps: pictures chosen by a setting of the device.

namespace twinnel::render {

namespace {

bool inStoreSwitchIsRight(const world::SwitchConfig& config, const AppearanceContext& context) {
  // A switch with no path looks up an empty path.
  const std::string_view path = config.path ? std::string_view(*config.path) : std::string_view();
  const std::optional<bool> setting =
      context.settings != nullptr ? context.settings->boolSetting(path) : std::optional<bool>();
  // A missing lookup or an absent setting throws an Error carrying the path and the settings JSON,
  // or "null" when there is no lookup.
  if (!setting) {
    const std::string settings = context.settings != nullptr ? context.settings->settingsJson() : "null";
    throw Error("Error getting switch setting from store for switch with path \"" + std::string(path) + "\" " +
                settings);
  }
  return *setting;
}

bool switchIsRight(const world::LiveItem& item, const AppearanceContext& context) {
  const auto* config = configOf<world::SwitchConfig>(item);
  // In-store switches take their setting from the store alone and never read the payload.
  if (config != nullptr && config->type.value == world::SwitchType::inStore) {
    return inStoreSwitchIsRight(*config, context);
  }
  const auto* state = payloadOf<world::SwitchPayload>(item);
  // A switch without a payload reads as left.
  return state != nullptr && state->setting == world::SwitchSetting::right;
}

AppearanceKey switchKey(const world::LiveItem& item, const AppearanceContext& context) {
  return {.state = switchIsRight(item, context) ? 1u : 0u};
}

void buildSwitch(AppearanceBuilder& builder, AppearanceMemory&) {
  builder.still({switchIsRight(builder.item(), builder.context()) ? "switch.right" : "switch.left"});
}

bool buttonPressed(const world::LiveItem& item) {
  const auto* state = payloadOf<world::ButtonPayload>(item);
  return state != nullptr && state->pressed;
}

AppearanceKey buttonKey(const world::LiveItem& item, const AppearanceContext&) {
  return {.state = buttonPressed(item) ? 1u : 0u};
}

void buildButton(AppearanceBuilder& builder, AppearanceMemory&) {
  builder.still({buttonPressed(builder.item()) ? "buttonInGame.pressed" : "buttonInGame"});
}

// Only zozo, viroz and twinnel riders make a teleporter flash.
bool isPlayable(world::ItemType type) {
  return type == world::ItemType::zozo || type == world::ItemType::viroz || type == world::ItemType::twinnel;
}

bool stoodOnByPlayable(const world::LiveItem& item, const world::LiveRoom& room) {
  return std::any_of(item.state.stoodOnBy.begin(), item.state.stoodOnBy.end(), [&](world::ItemHandle rider) {
    // Riders no longer in the room are skipped before their type is read.
    return room.contains(rider) && isPlayable(room.item(rider).type);
  });
}

constexpr std::uint32_t kTeleporterActive = 1;
constexpr std::uint32_t kTeleporterFlashing = 2;

std::uint32_t teleporterState(const world::LiveItem& item, const AppearanceContext& context) {
  // An inactive teleporter ignores its riders and has state 0.
  if (!sim::isActiveTeleporter(item, context.gameInPlay)) return 0;
  // Flashing is only ever set together with active, so the state is 0, 1 or 3.
  return kTeleporterActive | (stoodOnByPlayable(item, context.room) ? kTeleporterFlashing : 0);
}

AppearanceKey teleporterKey(const world::LiveItem& item, const AppearanceContext& context) {
  return {.quarter = &context.quarter, .state = teleporterState(item, context)};
}

void buildTeleporter(AppearanceBuilder& builder, AppearanceMemory&) {
  const std::uint32_t state = teleporterState(builder.item(), builder.context());
  const std::string_view type = world::nameOf(builder.item().type);
  if ((state & kTeleporterFlashing) != 0) {
    SpriteDescriptor& sprite = builder.animation({type, ".flashing"});
    sprite.flipX = builder.flipped();
    overTimes(sprite, builder.item(), builder.context());
  } else {
    // An active teleporter that nobody playable stands on shows its type's still; an inactive one
    // shows the block.artificial still.
    builder.flippedStillOverTimes({(state & kTeleporterActive) != 0 ? type : "block.artificial"});
  }
}

bool lampOn(const world::LiveItem& item) {
  const auto* state = payloadOf<world::LampPayload>(item);
  // A lamp without a payload counts as on.
  return state == nullptr || state->activated;
}

int lampArt(const world::LiveItem& item, const AppearanceContext& context) {
  const auto* config = configOf<world::LampConfig>(item);
  // With no config the lamp faces DirectionXy4::towards.
  return art4(world::unitVectorOf(config != nullptr ? config->direction : world::DirectionXy4::towards), context);
}

AppearanceKey lampKey(const world::LiveItem& item, const AppearanceContext& context) {
  // The art is keyed as well, so a change of drawing angle that changes the art rebuilds the lamp.
  return {.quarter = &context.quarter, .art = lampArt(item, context), .state = lampOn(item) ? 1u : 0u};
}

void buildLamp(AppearanceBuilder& builder, AppearanceMemory&) {
  const int art = lampArt(builder.item(), builder.context());
  // The art digit follows the on or off prefix, giving names such as lamp.on.d2.
  builder.flippedStillOverTimes({lampOn(builder.item()) ? "lamp.on.d" : "lamp.off.d", directionDigit(art)});
}

}  // namespace

const AppearanceKind kSwitchAppearance{switchKey, buildSwitch, nullptr};
const AppearanceKind kButtonAppearance{buttonKey, buildButton, nullptr};
const AppearanceKind kTeleporterAppearance{teleporterKey, buildTeleporter, nullptr};
const AppearanceKind kLampAppearance{lampKey, buildLamp, nullptr};

}  // namespace twinnel::render
