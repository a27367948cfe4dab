#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "render/appearance/settings_lookup.h"
#include "render/sprites/sprite_tables.h"
#include "world/game/game_in_play.h"
#include "world/geometry/records.h"
#include "world/room/live_room.h"

namespace twinnel::render {

// The hue of another room of the campaign, by id; none when the campaign does not know it.
using RoomHueLookup = std::function<std::optional<world::Hue>(std::string_view roomId)>;

// Everything an item's appearance depends on besides the item.
struct AppearanceContext {
  const world::LiveRoom& room;
  const world::Xy& quarter;       // one of world::kQuarterOrientations
  const world::Xy& drawingAngle;  // sweeps through a turn; art directions follow it
  const SpriteTables& sheet;      // the sheet as loaded: which names exist
  double frameMs = 0;             // room time passed since the last frame
  bool paused = false;
  bool dimmed = false;         // the room's shade is dimmed
  bool uncolourised = false;   // bobbing moves by whole pixels
  bool reflection = false;     // drawing the item in a mirror
  const world::GameInPlay* gameInPlay = nullptr;  // teleporters gated on its values
  const SettingsLookup* settings = nullptr;       // in-store switches
  const RoomHueLookup* roomHues = nullptr;        // door frames show their destination's hue
};

}  // namespace twinnel::render
