/*
 * Keeps one shared record behind each SavedRoom and all its copies, so a room is written out at
 * most once. A room from play holds a live copy until written() first runs. Under the once flag,
 * that call turns the copy into JSON, nulls numbers that are not finite and lets the copy go. A
 * room read from a file arrives already written.
 */
#include "world/game/saved_room.h"

#include <cmath>
#include <mutex>

#include "world/room/room_json.h"

namespace twinnel::world {

struct SavedRoom::Shared {
  std::string id;
  mutable std::once_flag writing;
  mutable nlohmann::json written;
  // Until written: the copy of the room to write. Let go of once written.
  mutable std::unique_ptr<LiveRoom> live;
};

namespace {

// Anything but an object with a string id gives an empty id.
std::string writtenId(const nlohmann::json& room) {
  if (!room.is_object()) return {};
  const auto id = room.find("id");
  return id != room.end() && id->is_string() ? id->get<std::string>() : std::string();
}

}  // namespace

SavedRoom::SavedRoom(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

SavedRoom::SavedRoom(nlohmann::json written) : shared_(std::make_shared<Shared>()) {
  shared_->id = writtenId(written);
  shared_->written = std::move(written);
  // Spends the once flag with an empty call, so written() never reaches for a live copy that this
  // room lacks.
  std::call_once(shared_->writing, [] {});
}

SavedRoom SavedRoom::ofLiveRoom(const LiveRoom& room) {
  auto shared = std::make_shared<Shared>();
  shared->id = room.id;
  shared->live = std::make_unique<LiveRoom>(room);
  return SavedRoom(std::move(shared));
}

const nlohmann::json& SavedRoom::written() const {
  std::call_once(shared_->writing, [shared = shared_.get()] {
    shared->written = toJson(*shared->live);
    keepOnlyWhatTextHolds(shared->written);
    shared->live.reset();
  });
  return shared_->written;
}

const std::string& SavedRoom::id() const { return shared_->id; }

void keepOnlyWhatTextHolds(nlohmann::json& value) {
  if (value.is_number_float() && !std::isfinite(value.get<double>())) {
    value = nullptr;
  } else if (value.is_structured()) {
    for (nlohmann::json& element : value) keepOnlyWhatTextHolds(element);
  }
}

}  // namespace twinnel::world
