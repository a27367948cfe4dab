/*
 * Builds bubbles, fired doughnuts and particles, each as a single animation, and none of them has
 * a frame function. Bubbles and particles use onceKey. Fired doughnuts use quarterIfWideKey, and
 * their animation is repeated over times.
 */
#include <string>

#include "render/appearance/appearance_kinds.h"
#include "render/depth/item_config.h"

// Short-lived effects: clouds of bubbles, fired doughnuts and character particles.

namespace twinnel::render {

namespace {

void buildBubbles(AppearanceBuilder& builder, AppearanceMemory&) {
  const auto* config = configOf<world::BubblesConfig>(builder.item());
  // A missing config or style picks the white bubbles.
  const std::string_view style = config != nullptr && config->style ? std::string_view(*config->style) : "white";
  // Seeds the starting frame from the item's hash, so clouds of bubbles can be at differing
  // frames.
  builder.animation({"bubbles.bounce.", style}).startFramePhase = builder.item().hash;
}

void buildFiredDoughnut(AppearanceBuilder& builder, AppearanceMemory&) {
  overTimes(builder.animation({"bubbles.doughnut"}), builder.item(), builder.context());
}

// Emitted particles keep their configuration untyped: `forCharacter` names their source.
bool particleOfZozo(const world::LiveItem& item) {
  const auto* config = configOf<world::UntypedConfig>(item);
  if (config == nullptr) return false;
  const auto found = config->fields.find("forCharacter");
  // Only a string field equal to zozo gives the zozo particle; any other value, or a missing
  // field, gives the viroz one.
  return found != config->fields.end() && found->is_string() && found->get_ref<const std::string&>() == "zozo";
}

void buildParticle(AppearanceBuilder& builder, AppearanceMemory&) {
  SpriteDescriptor& sprite =
      builder.animation({particleOfZozo(builder.item()) ? "particle.zozo.fade" : "particle.viroz.fade"});
  // Centred on its position.
  sprite.anchor = world::Xy{0.5, 0.5};
}

}  // namespace

const AppearanceKind kBubblesAppearance{onceKey, buildBubbles, nullptr};
const AppearanceKind kFiredDoughnutAppearance{quarterIfWideKey, buildFiredDoughnut, nullptr};
const AppearanceKind kParticleAppearance{onceKey, buildParticle, nullptr};

}  // namespace twinnel::render
