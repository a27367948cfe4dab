/*
 * Turns simulation events into updates of the game-in-play record and into entries in an ordered
 * JSON log. Handlers that change the record do so before noting the event. Lost lives and losing
 * all lives are only logged, while scroll reads and reincarnation fish only change the record.
 * note stamps each entry with its event name and the session clock's current time.
 */
#include "host/progress_events.h"

#include <string>
#include <utility>

#include "world/catalogue/named_enum.h"
#include "world/game/reincarnation_point.h"

namespace twinnel::host {

namespace {

nlohmann::json livesJson(const world::Count& lives) {
  // Infinite lives are logged as the string "infinite" and finite ones as their number, so a
  // reader of the log can tell the two apart.
  return lives.infinite ? nlohmann::json("infinite") : nlohmann::json(lives.value);
}

}  // namespace

void ProgressEvents::note(std::string_view event, nlohmann::json details) {
  // The name and time are written last, so they replace any details keys of the same names.
  details["event"] = event;
  details["atMs"] = clock_.nowMs();
  log_.push_back(std::move(details));
}

void ProgressEvents::crownCollected(world::Planet planet) {
  world::crownCollected(record_, planet);
  note("crownCollected", {{"planet", world::nameOf(planet)}});
}

void ProgressEvents::scrollRead(const world::PickupConfig& scroll) { world::scrollRead(record_, scroll); }

void ProgressEvents::reincarnationFishTaken(world::CharacterName picker, std::string_view fishId) {
  // Before watch() has given a game state there is nothing to save the point from, so the fish is
  // ignored.
  if (state_ != nullptr) world::setReincarnationPoint(*state_, record_, picker, std::string(fishId), clock_);
}

void ProgressEvents::lifeLost(const sim::LostLife& loss) {
  note("lostLife", {{"dyingCharacterName", world::nameOf(loss.dyingCharacter)},
                    {"zozoLives", livesJson(loss.zozoLives)},
                    {"virozLives", livesJson(loss.virozLives)}});
}

void ProgressEvents::lostAllLives() { note("lostAllLives"); }

void ProgressEvents::characterChangedRoom(world::CharacterName character, std::string_view roomId) {
  world::roomExplored(record_, roomId);
  note("characterChangedRoom", {{"characterName", world::nameOf(character)}, {"roomId", roomId}});
}

void ProgressEvents::characterReachedFreedom(world::CharacterName character) {
  world::characterReachesFreedom(record_, character);
  note("characterReachesFreedom", {{"characterName", world::nameOf(character)}});
}

void ProgressEvents::gameOver() {
  world::gameOver(record_);
  // This handler always logs reincarnationDeclined as false.
  note("gameOver", {{"reincarnationDeclined", false}});
}

}  // namespace twinnel::host
