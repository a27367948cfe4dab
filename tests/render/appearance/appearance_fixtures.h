#pragma once

#include <string>
#include <utility>
#include <vector>

#include "render/appearance/update_appearance.h"
#include "world/geometry/camera_orientation.h"
#include "world/room/item_payloads.h"

namespace twinnel::render::appearance_fixtures {

inline world::LiveItem itemOf(world::ItemType type, world::ItemConfig config = world::UntypedConfig{}) {
  world::LiveItem item;
  item.id = std::string(world::nameOf(type));
  item.type = type;
  item.config = std::move(config);
  item.payload = world::payloadFor(type);
  return item;
}

inline world::LiveItem monsterOf(world::MonsterKind which, const world::Xyz& facing = {1, 0, 0}) {
  world::MonsterConfig config;
  config.which = which;
  world::LiveItem item = itemOf(world::ItemType::monster, config);
  auto& state = std::get<world::MonsterPayload>(item.payload);
  state.activated = true;
  state.facing = facing;
  return item;
}

// A room, a sheet and the view's settings; the item under test is kept apart from the room
// unless a test stores it (riders need handles).
struct AppearanceScene {
  world::LiveRoom room;
  SpriteTables sheet;
  std::size_t quarterIndex = 0;
  bool paused = false;
  bool dimmed = false;
  bool uncolourised = false;
  bool reflection = false;
  double frameMs = 0;
  const world::GameInPlay* gameInPlay = nullptr;
  const SettingsLookup* settings = nullptr;

  AppearanceContext context() const {
    const world::Xy& quarter = world::kQuarterOrientations[quarterIndex];
    return {.room = room,
            .quarter = quarter,
            .drawingAngle = quarter,
            .sheet = sheet,
            .frameMs = frameMs,
            .paused = paused,
            .dimmed = dimmed,
            .uncolourised = uncolourised,
            .reflection = reflection,
            .gameInPlay = gameInPlay,
            .settings = settings};
  }

  // The item as drawn now, from a fresh memory.
  ItemAppearance appearanceOf(const world::LiveItem& item) const {
    AppearanceMemory memory;
    ItemAppearance appearance;
    updateAppearance(item, context(), memory, appearance);
    return appearance;
  }
};

// A descriptor in a line: "anim:" marks animations, "~" a flip, "@y" a raise.
inline std::string describe(const SpriteDescriptor& sprite) {
  std::string text = sprite.animated() ? "anim:" + sprite.animationId : sprite.textureId;
  if (sprite.flipX) text += "~";
  if (sprite.y != 0) text += "@" + std::to_string(static_cast<int>(sprite.y));
  return text;
}

inline std::vector<std::string> describe(const ItemAppearance& appearance) {
  std::vector<std::string> lines;
  for (const SpriteDescriptor& sprite : appearance.sprites) lines.push_back(describe(sprite));
  return lines;
}

}  // namespace twinnel::render::appearance_fixtures
