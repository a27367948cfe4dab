#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "render/depth/render_box.h"
#include "render/sprites/playable_poses.h"
#include "render/sprites/sprite_option.h"
#include "render/sprites/sprite_tables.h"

// What a sprite option's image holds beyond the layout every sheet shares: which character
// poses are drawn, which frames reuse another's picture, and which frames are missing.

namespace twinnel::render {

struct FrameCopy {
  std::string textureId;
  bool flipX = false;
  friend bool operator==(const FrameCopy&, const FrameCopy&) = default;
};

struct FrameOverride {
  std::optional<FramePivot> pivot;
  std::optional<FrameCopy> copyFrom;
  friend bool operator==(const FrameOverride&, const FrameOverride&) = default;
};

using FrameOverrides = std::map<std::string, FrameOverride, std::less<>>;

struct SpriteOptionMetadata {
  std::string name;
  PlayableTable playable;
  FrameOverrides overrides;
  std::vector<std::string> missedTextures;
  const ItemRenderExtents* itemRenderExtents = nullptr;
  bool supportsUncolourised = false;
  bool debug = false;
};

// The metadata of an option of the cycle; unknown names fall back to Korvel's. Lives as long as
// the program.
const SpriteOptionMetadata& metadataFor(const SpriteOption& option);

}  // namespace twinnel::render
