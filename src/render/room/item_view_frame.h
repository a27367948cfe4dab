#pragma once

#include <optional>

#include "render/appearance/appearance_context.h"
#include "render/effects/effect_colours.h"
#include "render/effects/effect_filters.h"
#include "render/room/floating_text_view.h"
#include "render/room/frame_timing.h"
#include "render/room/loaded_sheet.h"
#include "render/scene/render_layer.h"
#include "render/scene/scene_baker.h"
#include "render/scene/shapes.h"
#include "world/game/character_name.h"

namespace twinnel::render {

// What every item view reads in a frame.
struct ItemViewFrame {
  const AppearanceContext& appearance;
  const LoadedSheet& sheet;
  const FrameTiming& timing;
  RenderLayer& frontLayer;
  const TextResources& text;  // without a font, floating texts are not drawn
  FilterCache& filters;
  const EffectColours& effectColours;
  const SolidTexture& solid;  // what shapes are drawn with
  std::optional<world::CharacterName> currentCharacter;  // none between games
  SceneBaker* baker = nullptr;  // none: surfaces stay live trees instead of baked pictures
};

}  // namespace twinnel::render
