/*
 * Adds decorative particle items to a room: dust behind moving characters and sparkles on crowns.
 * Whether one appears compares a hash of the source and room time against the expected count for
 * the sub-step. Positions and lifetimes come from position hashes, so equal inputs give equal
 * particles. Each particle gets an id numbered by the simulation's counter, a forCharacter tag,
 * and an expiry in room time after which the room's expiry pass removes it.
 */
#include "sim/loop/particles.h"

#include <cmath>
#include <string>

#include "sim/characters/character_status.h"
#include "world/build/new_item.h"
#include "world/room/hashes.h"
#include "world/room/room_operations.h"

namespace twinnel::sim {

namespace {

using world::Xyz;

// Rates are emissions per second; emitsNow converts them to a threshold for each sub-step.
constexpr double kZozoDustPerSecond = 20;
constexpr double kVirozDustPerSecond = 38;
constexpr double kCrownSparklesPerSecond = 0.5;
constexpr double kDustSpreadPx = 4;

// On average `perSecond` emissions a second, decided by the source's hash and the room time.
bool emitsNow(const world::LiveItem& source, const world::LiveRoom& room, double dt, double perSecond) {
  // With dt in milliseconds, 20 per second over a 10 ms sub-step gives a threshold of 0.2, so an
  // emission happens when the hash falls below 0.2.
  return world::hashOfTime(source.hash + room.roomTime) < dt / 1000 * perSecond;
}

void addParticle(Simulation& simulation, world::LiveRoom& room, const world::LiveItem& source, const Xyz& position,
                 std::string_view forCharacter) {
  // The lifetime is 300 plus up to 300 more, chosen by the position hash at the current room time.
  const double lifetime = 300 + 300 * world::hashOfPosition(position, {room.roomTime});
  world::LiveItem particle = world::newItem(
      "particle." + source.id + "." + std::to_string(simulation.particlesEmitted++), world::ItemType::particle,
      {position.x, position.y, position.z, 0, 0, 0});
  particle.config = world::UntypedConfig{{{"forCharacter", forCharacter}}};
  // The expiry is an absolute room time, not a duration.
  particle.state.expires = room.roomTime + lifetime;
  world::addItemToRoom(room, std::move(particle));
}

// A hash in [-1, 1) for scattering along one axis.
double spread(const Xyz& at, double roomTime, double axis) {
  return 2 * world::hashOfPosition(at, {roomTime, axis}) - 1;
}

void emitDust(Simulation& simulation, world::LiveRoom& room, const world::LiveItem& source) {
  const world::Box& box = source.box();
  // Dust starts at the centre of the box's footprint, at its bottom, then is jittered up to 4 px
  // on x and y. Different axis salts keep the two offsets apart.
  const Xyz centre{box.x + box.xd / 2, box.y + box.yd / 2, box.z};
  const Xyz at{centre.x + kDustSpreadPx * spread(centre, room.roomTime, 0),
               centre.y + kDustSpreadPx * spread(centre, room.roomTime, 1), box.z};
  addParticle(simulation, room, source, at, world::nameOf(source.type));
}

bool raisesDust(const world::LiveItem& item) {
  const auto* character = std::get_if<world::CharacterPayload>(&item.payload);
  // Only characters that are free items can raise dust; the free data also says what they stand
  // on.
  if (character == nullptr || !item.free) return false;
  const bool standing = item.free->standingOn != world::kNoItem;
  if (item.type == world::ItemType::zozo) {
    const Xyz& walking = item.state.vels.get(world::Velocity::walking);
    // Zozo raises dust only with fast steps active, while standing on something, and walking with
    // horizontal speed of at least 0.0001.
    return character->zozo && fastStepsPercent(*character->zozo) > 0 && standing &&
           std::hypot(walking.x, walking.y) >= 0.0001;
  }
  if (item.type == world::ItemType::viroz) {
    // Viroz raises dust only in a big jump, standing on nothing, with positive z gravity velocity.
    return character->isBigJump && !standing && item.state.vels.get(world::Velocity::gravity).z > 0;
  }
  return false;
}

}  // namespace

void emitCharacterParticles(Simulation& simulation, world::LiveRoom& room, double dt) {
  // Only zozo and viroz items are looked for; a twinnel item raises no dust here.
  for (const world::CharacterName name : {world::CharacterName::zozo, world::CharacterName::viroz}) {
    const world::ItemHandle handle = room.find(world::characterItemId(name));
    if (handle == world::kNoItem) continue;
    const world::LiveItem& item = room.item(handle);
    const double perSecond = name == world::CharacterName::zozo ? kZozoDustPerSecond : kVirozDustPerSecond;
    if (raisesDust(item) && emitsNow(item, room, dt, perSecond)) emitDust(simulation, room, item);
  }
}

void emitCrownSparkle(Simulation& simulation, world::LiveRoom& room, world::ItemHandle handle, double dt) {
  const world::LiveItem& item = room.item(handle);
  const auto* pickup = std::get_if<world::PickupConfig>(&item.config);
  if (pickup == nullptr || pickup->gives != world::PickupKind::crown) return;
  if (!emitsNow(item, room, dt, kCrownSparklesPerSecond)) return;
  // One face of the box, chosen by hash; the point spread over the other two axes.
  const world::Box& box = item.box();
  const Xyz corner{box.x, box.y, box.z};
  // Separate salts make face, u and v vary independently. The face hash picks one of three faces
  // by thirds, and u and v place the point across a fixed 16 by 16 by 12 extent.
  const double face = world::hashOfPosition(corner, {room.roomTime, 2});
  const double u = world::hashOfPosition(corner, {room.roomTime, 3});
  const double v = world::hashOfPosition(corner, {room.roomTime, 4});
  Xyz at;
  // Example: a face hash of 0.5 picks the low-y face, giving the point (x+16u, y, z+12v).
  if (face < 1.0 / 3) {
    at = {box.x, box.y + 16 * u, box.z + 12 * v};
  } else if (face < 2.0 / 3) {
    at = {box.x + 16 * u, box.y, box.z + 12 * v};
  } else {
    at = {box.x + 16 * u, box.y + 16 * v, box.z + 12};
  }
  addParticle(simulation, room, item, at, "crown");
}

}  // namespace twinnel::sim
