/*
 * Fires a doughnut from the current character. firingMechanic checks the fire key and the zozo
 * record for a hooter and doughnuts left. It places a new fired doughnut one muzzle distance ahead
 * along the facing and gives it the fired velocity. It then takes one doughnut from the record and
 * marks the key handled, so it repeats after kFireRepeatMs.
 */
#include "sim/teamwork/fire.h"

#include <string>

#include <nlohmann/json.hpp>

#include "sim/characters/character_payload.h"
#include "sim/teamwork/repeat_times.h"
#include "world/build/add_json_item.h"
#include "world/build/initial_state.h"
#include "world/geometry/boxes.h"
#include "world/geometry/printing.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {

namespace {

using world::ItemType;
using world::Xyz;

// The doughnut appears a block ahead of the hooter, clear of the one who fires it.
constexpr double kMuzzleDistance = 12;
// twinnel fires from zozo's place on top.
constexpr double kTwinnelMuzzleHeight = 12;

bool canFire(const MechanicsContext& context, const world::CharacterPayload& character) {
  return context.pressing(PlayAction::fire) &&
         character.zozo && character.zozo->hasHooter && character.zozo->doughnuts > 0;
}

}  // namespace

void firingMechanic(MechanicsContext& context, world::ItemHandle character) {
  world::LiveRoom& room = context.room;
  const world::LiveItem& shooter = room.item(character);
  if (!canFire(context, characterPayload(shooter))) return;

  const Xyz aim = world::unitVector(characterPayload(shooter).facing);
  // Example: a facing whose unit vector is (1, 0, 0), from a box at (10, 20, 0), puts the doughnut
  // at (22, 20, 0); for twinnel the next line raises it to (22, 20, 12).
  Xyz at = world::addXyz(world::boxPosition(shooter.box()), world::scaleXyz(aim, kMuzzleDistance));
  if (shooter.type == ItemType::twinnel) at.z += kTwinnelMuzzleHeight;
  // The id part joins the shooter's id and the room time, so shots from one shooter at different
  // room times get different id parts.
  const std::string idPart = shooter.id + "/" + world::shortestNumberText(room.roomTime);
  const world::ItemHandle doughnut =
      world::addJsonItemToRoom(room, {}, ItemType::firedDoughnut, nlohmann::json::object(), at, idPart);
  room.item(doughnut).state.vels.set(world::Velocity::fired, world::scaleXyz(aim, world::kFiredDoughnutSpeed));

  // The record is fetched through the room again after the doughnut was added, rather than through
  // `shooter`, which was taken before the room changed.
  world::ZozoRecord& hooter = *characterPayload(room.item(character)).zozo;
  hooter.doughnuts = hooter.doughnuts.plus(-1);
  context.controls->handled(PlayAction::fire, kFireRepeatMs);
}

}  // namespace twinnel::sim
