/*
 * Applies a pick-up's effect to the character that touched it. collectPickup first checks that
 * this character type may take this kind and that the pick-up is not already in the game's
 * per-room collected set. applyEffect then changes the character's records and returns the text
 * lines to show. After that, the pick-up's json id is recorded, a floating text is added above the
 * pick-up when there are lines, and a save is requested. A pick-up without a json id is never seen
 * as already taken.
 */
#include "sim/interactions/pickups.h"

#include <cctype>
#include <string>
#include <vector>

#include "sim/characters/character_payload.h"
#include "sim/loop/simulation.h"
#include "world/build/floating_text.h"
#include "world/geometry/boxes.h"
#include "world/room/room_operations.h"

namespace twinnel::sim {

namespace {

using world::CharacterPayload;
using world::ItemType;
using world::PickupKind;

// Added to the z of the pick-up's centre to place the floating text.
constexpr double kTextRise = 6;

// Looks up the room's id in the collected set, then the pick-up's json id within that room's
// entries.
bool alreadyTaken(const world::GameState& game, const world::LiveRoom& room, const world::LiveItem& pickup) {
  if (!pickup.jsonItemId) return false;
  const auto taken = game.pickupsCollected.find(room.id);
  return taken != game.pickupsCollected.end() && taken->second.contains(*pickup.jsonItemId);
}

void record(world::GameState& game, const world::LiveRoom& room, const world::LiveItem& pickup) {
  if (pickup.jsonItemId) game.pickupsCollected[room.id].insert(*pickup.jsonItemId);
}

// Applies the effect to the character's records and answers the floating text's lines.
std::vector<std::string> applyEffect(Simulation& simulation, const world::LiveRoom& room, world::LiveItem& character,
                                     const world::LiveItem& pickup) {
  CharacterPayload& payload = characterPayload(character);
  const auto& config = std::get<world::PickupConfig>(pickup.config);
  // pair is true only for the joined twinnel, and it only changes the wording of the extra-life
  // text.
  const bool pair = character.type == ItemType::twinnel;
  SimulationEvents* events = simulation.events;
  switch (config.gives) {
    case PickupKind::hooter: payload.zozo->hasHooter = true; return {"HOOTER", "COLLECTED"};
    // Doughnuts and lives are Counts and change through plus, while bigJumps is added to directly.
    case PickupKind::doughnuts: payload.zozo->doughnuts = payload.zozo->doughnuts.plus(6); return {"+6", "DOUGHNUTS"};
    case PickupKind::bag: payload.viroz->hasBag = true; return {"BAG", "COLLECTED"};
    case PickupKind::shield:
      // The shield and extra-life cases change every record that is present, so a joined pair
      // gains for both halves; each half's shield is stamped with that half's own game time.
      if (payload.zozo) payload.zozo->shieldCollectedAt = payload.zozo->gameTime;
      if (payload.viroz) payload.viroz->shieldCollectedAt = payload.viroz->gameTime;
      return {"🛡", "SHIELD"};
    case PickupKind::fast:
      // Fast steps are measured in walking distance: the stamp is the distance walked so far, not
      // a time.
      payload.zozo->fastStepsStartedAtDistance = payload.zozo->gameWalkDistance;
      return {"⚡", "FAST STEPS"};
    case PickupKind::jumps: payload.viroz->bigJumps += 10; return {"♨", "10", "BIG JUMPS"};
    case PickupKind::extraLife:
      if (payload.zozo) payload.zozo->lives = payload.zozo->lives.plus(2);
      if (payload.viroz) payload.viroz->lives = payload.viroz->lives.plus(2);
      return pair ? std::vector<std::string>{"+2", "LIVES", "EACH"} : std::vector<std::string>{"+2", "LIVES"};
    case PickupKind::scroll:
      if (events != nullptr) events->scrollRead(config);
      return {};
    case PickupKind::reincarnation:
      // The point is saved with the fish already recorded as eaten.
      record(simulation.game, room, pickup);
      if (events != nullptr) events->reincarnationFishTaken(characterNameOf(character.type), pickup.id);
      return {"REINCARNATION", "POINT", "SAVED"};
    case PickupKind::crown: {
      // A crown without a planet counts as ruradorari.
      const world::Planet planet = config.planet.value_or(world::Planet::ruradorari);
      if (events != nullptr) events->crownCollected(planet);
      std::string name(world::nameOf(planet));
      // Upper-cases the planet's name byte by byte; casting to unsigned char keeps toupper defined
      // for bytes above 127.
      for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
      return {name, "LIBERATED!"};
    }
  }
  return {};
}

void addPickupText(world::LiveRoom& room, const world::LiveItem& pickup, const std::vector<std::string>& lines) {
  const world::Box& box = pickup.box();
  const world::Xyz centre{box.x + box.xd / 2, box.y + box.yd / 2, box.z + box.zd / 2 + kTextRise};
  world::addItemToRoom(room, world::floatingTextItem("floatingText-" + pickup.id, lines, room.roomTime), centre);
}

}  // namespace

void collectPickup(Simulation& simulation, world::LiveRoom& room, world::ItemHandle character,
                   world::ItemHandle pickup) {
  const world::LiveItem& taken = room.item(pickup);
  // A kind this character type may not take leaves both the pick-up and the game untouched.
  if (!world::canTake(room.item(character).type, std::get<world::PickupConfig>(taken.config).gives)) return;
  if (alreadyTaken(simulation.game, room, taken)) return;
  // The character is fetched as a mutable item here because the effect writes into its payload.
  const std::vector<std::string> lines = applyEffect(simulation, room, room.item(character), taken);
  record(simulation.game, room, taken);
  // Of the shown kinds, only a scroll returns no lines, so a scroll shows no floating text.
  if (!lines.empty()) addPickupText(room, room.item(pickup), lines);
  // The save is requested whether or not any text was shown.
  if (simulation.events != nullptr) simulation.events->saveDue();
}

}  // namespace twinnel::sim
