/*
 * Draws a pickup by what it gives, as a single sprite flipped at the odd quarters. A pickup
 * without a config is drawn as an extra life.
 */
#include "render/appearance/appearance_kinds.h"
#include "render/depth/item_config.h"
#include "world/catalogue/named_enum.h"

namespace twinnel::render {

namespace {

void buildPickup(AppearanceBuilder& builder, AppearanceMemory&) {
  const auto* config = configOf<world::PickupConfig>(builder.item());
  const world::PickupKind gives = config != nullptr ? config->gives : world::PickupKind::extraLife;
  const std::string_view name = world::nameOf(gives);
  SpriteDescriptor* sprite = nullptr;
  switch (gives) {
    case world::PickupKind::crown: {
      // Reached only with a config, since a missing config means extraLife. A crown with no planet
      // of its own shows the room's planet.
      const world::Planet planet = config->planet.value_or(builder.context().room.planet);
      sprite = &builder.still({"crown.", world::nameOf(planet)});
      break;
    }
    case world::PickupKind::shield:
    case world::PickupKind::jumps:
    case world::PickupKind::fast:
    case world::PickupKind::extraLife:
      sprite = &builder.still({"whiteRabbit.", name});
      break;
    case world::PickupKind::reincarnation:
      sprite = &builder.animation({"fish"});
      break;
    case world::PickupKind::bag:
    case world::PickupKind::doughnuts:
    case world::PickupKind::hooter:
    case world::PickupKind::scroll:
      sprite = &builder.still({name});
      break;
  }
  // The sprite stays null only for a kind the switch does not list.
  if (sprite != nullptr) sprite->flipX = builder.flipped();
}

}  // namespace

const AppearanceKind kPickupAppearance{quarterKey, buildPickup, nullptr};

}  // namespace twinnel::render
