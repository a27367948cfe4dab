/*
 * Implements the simulation's event callbacks: most record a log entry through note and then
 * dispatch the matching store action, so the log and the store see the same order. scrollRead only
 * dispatches, and reincarnationFishTaken needs the watched game state to build its point.
 */
#include "app/lifecycle/game_events.h"

#include <string>
#include <utility>

#include "world/catalogue/named_enum.h"
#include "world/game/reincarnation_point.h"

namespace twinnel::app {

namespace {

nlohmann::json livesJson(const world::Count& lives) {
  return lives.infinite ? nlohmann::json("infinite") : nlohmann::json(lives.value);
}

// A scroll's own text: one text, or its paragraphs joined with blank lines.
std::optional<std::string> markdownText(const std::optional<world::Markdown>& markdown) {
  // A plain string is returned as it is; a list such as ["a", "b"] becomes "a\n\nb", and an empty
  // list gives an empty string rather than none.
  if (!markdown) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&*markdown)) return *text;
  std::string joined;
  for (const std::string& paragraph : std::get<std::vector<std::string>>(*markdown)) {
    if (!joined.empty()) joined += "\n\n";
    joined += paragraph;
  }
  return joined;
}

}  // namespace

void GameEvents::note(std::string_view event, nlohmann::json details) {
  // Set after the caller's details, so an "event" or "atMs" key there is overwritten.
  details["event"] = event;
  details["atMs"] = clock_.nowMs();
  log_.push_back(std::move(details));
}

void GameEvents::crownCollected(world::Planet planet) {
  note("crownCollected", {{"planet", world::nameOf(planet)}});
  store_.dispatch(actions::CrownCollected{planet});
}

void GameEvents::scrollRead(const world::PickupConfig& scroll) {
  const bool fromManual = scroll.source == world::ScrollSource::manual;
  store_.dispatch(actions::ScrollRead{fromManual ? "manual" : "inline", scroll.page, markdownText(scroll.markdown)});
}

void GameEvents::reincarnationFishTaken(world::CharacterName picker, std::string_view fishId) {
  // Between games there is no state to take the point from, so the pickup is dropped.
  if (state_ == nullptr) return;
  store_.dispatch(actions::ReincarnationFishEaten{
      world::reincarnationPointFor(*state_, store_.state().gameInPlay, picker, std::string(fishId), clock_)});
}

void GameEvents::lifeLost(const sim::LostLife& loss) {
  // The same object is logged and sent with the action, so the death menu parameters match the log
  // entry.
  const nlohmann::json deathMenuParam{{"dyingCharacterName", world::nameOf(loss.dyingCharacter)},
                                      {"zozoLives", livesJson(loss.zozoLives)},
                                      {"virozLives", livesJson(loss.virozLives)}};
  note("lostLife", deathMenuParam);
  store_.dispatch(actions::LostLife{std::string(world::nameOf(loss.dyingCharacter)), deathMenuParam});
}

void GameEvents::lostAllLives() {
  note("lostAllLives");
  store_.dispatch(actions::LostAllLives{});
}

void GameEvents::characterChangedRoom(world::CharacterName character, std::string_view roomId) {
  note("characterChangedRoom", {{"characterName", world::nameOf(character)}, {"roomId", roomId}});
  // Two actions per room change: the room explored first, then the character's move.
  store_.dispatch(actions::RoomExplored{std::string(roomId)});
  store_.dispatch(actions::CharacterRoomChange{character, std::string(roomId)});
}

void GameEvents::characterReachedFreedom(world::CharacterName character) {
  note("characterReachesFreedom", {{"characterName", world::nameOf(character)}});
  store_.dispatch(actions::CharacterReachesFreedom{character});
}

void GameEvents::gameOver() {
  // Reached from the game itself, so reincarnation is recorded as not declined.
  note("gameOver", {{"reincarnationDeclined", false}});
  store_.dispatch(actions::GameOver{false});
}

}  // namespace twinnel::app
