#pragma once

#include <memory>
#include <vector>

#include "render/depth/cycle_masks.h"
#include "render/depth/depth_orderer.h"
#include "render/appearance/settings_lookup.h"
#include "render/room/item_view.h"
#include "render/room/loaded_sheet.h"
#include "render/scene/render_layer.h"
#include "render/scene/shapes.h"
#include "world/room/live_room.h"

namespace twinnel::render {

// What the views read beyond the room: the game's record (teleporters gated on it), the user's
// settings (switches that toggle them) and which character the player steers (outlined when
// switched to), the other rooms' hues (door frames show where they lead) and a baker (floors
// drawn once into a texture). Any may be absent where nothing needs it.
struct RoomViewSources {
  const world::GameInPlay* gameInPlay = nullptr;
  const SettingsLookup* settings = nullptr;
  TextResources text;
  const world::CharacterName* currentCharacter = nullptr;
  EffectColours effectColours = kDebugEffectColours;
  const RoomHueLookup* roomHues = nullptr;
  SceneBaker* baker = nullptr;
  // The two-tone look: shadows solid, masks hard, nothing darkened, bobbing by whole pixels.
  bool uncolourised = false;
};

// The shown room as a scene: each frame it orders the items by depth, keeps one view per item
// in step with the item, and gives the views their z indices when something moved.
class RoomView final : public ZIndexTarget {
 public:
  RoomView(const world::LiveRoom& room, const LoadedSheet& sheet, const SolidTexture& solid,
           const world::Xy& drawingAngle, const RoomViewSources& sources = {});

  // The room's container: the items, then the front layer. The caller places it on screen.
  SceneNode& root() { return root_; }
  const std::string& roomId() const { return roomId_; }

  void tick(const world::LiveRoom& room, const world::Xy& drawingAngle, const FrameTiming& timing);

  bool hasRenderer(world::ItemHandle item) const override;
  void setZIndex(world::ItemHandle item, double zIndex) override;

 private:
  void reconcileViews(const world::LiveRoom& room);
  void maskBrokenCycles(const world::LiveRoom& room, const world::Xy& drawingAngle);
  ItemView& viewFor(const world::LiveRoom& room, world::ItemHandle handle);

  std::string roomId_;
  const LoadedSheet& sheet_;
  const SolidTexture& solid_;
  RoomViewSources sources_;
  const world::Xy* quarter_;
  DepthOrderer orderer_;
  FilterCache filters_;  // outlives the views, whose nodes point into it
  SceneNode root_;
  SceneNode& items_;
  RenderLayer& frontLayer_;
  std::vector<std::unique_ptr<ItemView>> views_;  // by handle
  std::vector<CycleMask> cycleMasks_;
};

}  // namespace twinnel::render
