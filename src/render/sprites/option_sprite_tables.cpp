/*
 * Assembles an option's frame and animation tables. Frames from five catalogues are placed and
 * merged, and the option's missing textures are removed. Overrides then copy pictures and set
 * pivots, always reading sources from the table as it stood before any override. Animations from
 * three families are kept only when none of their frames is missing. spriteTablesFor caches one
 * result per option name.
 */
#include "render/sprites/option_sprite_tables.h"

#include <algorithm>
#include <string>

#include "render/sprites/character_animations.h"
#include "render/sprites/frame_catalogue.h"
#include "render/sprites/item_animations.h"
#include "render/sprites/sheet_layout.h"
#include "world/error.h"

namespace twinnel::render {

namespace {

FrameTable unionOfFrameFamilies(const PlayableTable& playable) {
  FrameTable frames;
  // Later families replace earlier entries of the same name, so the editor catalogue wins any name
  // clash.
  for (const FrameCatalogue& family : {itemFrameCatalogue(), characterFrameCatalogue(playable), sceneryFrameCatalogue(),
                                       genericDoorFrameCatalogue(), editorFrameCatalogue()}) {
    for (auto& [name, frame] : placedFrames(family)) frames.insert_or_assign(name, frame);
  }
  return frames;
}

void applyOverride(const std::string& name, SpriteFrame& frame, const FrameOverride& override, const FrameTable& frames) {
  if (override.copyFrom) {
    const auto found = frames.find(override.copyFrom->textureId);
    if (found == frames.end()) {
      throw Error("the frame \"" + name + "\" copies \"" + override.copyFrom->textureId + "\", which is not a frame");
    }
    const SpriteFrame& source = found->second;
    // The copy takes the source's rectangle and pivot, with the override's flip.
    frame = SpriteFrame{source.x, source.y, source.w, source.h, source.pivot, override.copyFrom->flipX};
    // A flipped pivot is measured from the other edge: a 24-wide source anchored at x 18 gives x
    // 6.
    if (override.copyFrom->flipX && source.pivot) frame.pivot = FramePivot{source.w - source.pivot->x, source.pivot->y};
  }
  // An explicit pivot is applied after any copy, so it wins over the copied one.
  if (override.pivot) frame.pivot = override.pivot;
}

bool namesAny(const Animation& animation, const std::vector<std::string>& missed) {
  return std::any_of(animation.frames.begin(), animation.frames.end(), [&](const std::string& frame) {
    return std::find(missed.begin(), missed.end(), frame) != missed.end();
  });
}

}  // namespace

SpriteTables assembleSpriteTables(const SpriteOptionMetadata& metadata) {
  SpriteTables tables;
  tables.frames = unionOfFrameFamilies(metadata.playable);
  // Missing textures go before overrides: overriding one is skipped at the lookup below, and
  // copying from one throws.
  for (const std::string& missed : metadata.missedTextures) tables.frames.erase(missed);
  // Copies read their sources from the table as it was before any override: no override copies
  // another copy, and the result must not depend on the order overrides are applied in.
  const FrameTable beforeOverrides = tables.frames;
  for (const auto& [name, override] : metadata.overrides) {
    const auto frame = tables.frames.find(name);
    if (frame != tables.frames.end()) applyOverride(name, frame->second, override, beforeOverrides);
  }
  for (const AnimationTable& family :
       {characterAnimations(metadata.playable), itemAnimations(), sceneryAnimations()}) {
    for (const auto& [name, animation] : family) {
      // An animation naming any missing texture is left out entirely rather than shortened.
      if (!namesAny(animation, metadata.missedTextures)) tables.animations.insert_or_assign(name, animation);
    }
  }
  return tables;
}

const SpriteTables& spriteTablesFor(const SpriteOptionMetadata& metadata) {
  // Keyed by option name only, so the first metadata seen for a name decides its tables.
  // References stay valid because map entries do not move.
  static std::map<std::string, SpriteTables, std::less<>> assembled;
  auto found = assembled.find(metadata.name);
  if (found == assembled.end()) found = assembled.emplace(metadata.name, assembleSpriteTables(metadata)).first;
  return found->second;
}

}  // namespace twinnel::render
