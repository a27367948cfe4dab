#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "world/room/live_room.h"

namespace twinnel::world {

// A room as a save holds it: its written form. A save taken from play holds a copy of the live
// room instead and writes it out the first time the written form is asked for, from whichever
// thread asks first. Copying a room is cheap enough for the frame that saves; writing it out is
// not, and usually falls to the storage worker.
//
// Copies share the room, which never changes once made: a changed room is a new SavedRoom.
class SavedRoom {
 public:
  // A written room, as a save file holds it; it may be from an older version of the game, or
  // not a room at all (restoring says so). Implicit, so that a save's rooms read and assign
  // like the JSON they are.
  SavedRoom(nlohmann::json written);

  // A room from play, written out on demand, numbers that are not finite as null.
  static SavedRoom ofLiveRoom(const LiveRoom& room);

  // Safe to call from several threads at once; the first call writes, the others wait for it.
  const nlohmann::json& written() const;

  // The room's id, or empty when the written form has none.
  const std::string& id() const;

 private:
  struct Shared;
  explicit SavedRoom(std::shared_ptr<Shared> shared);

  std::shared_ptr<Shared> shared_;
};

// Changes every number that is not finite into null, as writing the value as text would.
void keepOnlyWhatTextHolds(nlohmann::json& value);

}  // namespace twinnel::world
