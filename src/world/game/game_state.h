#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "world/game/character_name.h"
#include "world/game/entry_state.h"
#include "world/game/id_set.h"
#include "world/geometry/records.h"
#include "world/room/live_room.h"

namespace twinnel::world {

// A quarter turn of the camera in progress. The renderer starts and advances it; it is never
// saved.
struct CameraTransition {
  Xy fromAngle;            // the drawing angle when the turn started
  double arc = 0;          // radians still to turn from fromAngle; positive is anticlockwise
  double progress = 0;     // 0 to 1
  double durationMs = 0;
  double startSlope = 0;   // the easing's initial rate, so chained turns stay smooth
};

// Json item ids of description items taken for good, by room id. The builder skips them.
using PickupsCollected = std::map<std::string, IdSet, std::less<>>;

inline constexpr Xy kDefaultCameraAngle{1, 0};

// The state of the running game. Characters in the same room share one room object; a
// character not in play has no entry in characterRooms.
struct GameState {
  CharacterName currentCharacterName = CharacterName::zozo;
  std::map<CharacterName, std::shared_ptr<LiveRoom>> characterRooms;
  std::map<CharacterName, EntryState> entryState;
  PickupsCollected pickupsCollected;
  double gameTime = 0;
  std::optional<CharacterName> previousPlayable;  // current when the two joined
  Xy targetCameraAngle = kDefaultCameraAngle;
  std::optional<CameraTransition> cameraTransition;
};

}  // namespace twinnel::world
