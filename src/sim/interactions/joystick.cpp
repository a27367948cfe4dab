/*
 * Turns a push on a joystick into delayed walking for the charles items it steers. pushJoystick
 * takes the push direction from the separation between the two boxes and stores it on the
 * joystick. It then hands each steered item to steer, which sets the item's facing, marks it as
 * acted on by the joystick, and queues a latent movement that starts one millisecond later.
 */
#include "sim/interactions/joystick.h"

#include <algorithm>

#include "sim/acted_on.h"
#include "sim/separation.h"
#include "world/geometry/vectors.h"

namespace twinnel::sim {

namespace {

constexpr double kCharlesSpeed = 0.03;  // px/ms
// Steered items move a moment later, as riders follow their supports.
constexpr double kSteeringDelayMs = 1;

// A joystick with no controls list steers every charles; with a list, it steers only the charles
// whose ids are listed.
bool steers(const world::LiveItem& joystick, const world::LiveItem& item) {
  if (item.type != world::ItemType::charles) return false;
  const auto& controls = std::get<world::JoystickConfig>(joystick.config).controls;
  return !controls || std::ranges::find(*controls, item.id) != controls->end();
}

void steer(world::LiveRoom& room, world::ItemHandle joystick, world::ItemHandle charles, const world::Xyz& push,
           double dt) {
  world::LiveItem& item = room.item(charles);
  const double now = room.roomTime;
  // Items without free state cannot be steered. The room-time stamp stops a second push at the
  // same room time from queueing another movement.
  if (!item.free || item.free->controlledWithJoystickAtRoomTime == now) return;
  const world::Xyz velocity = world::scaleXyz(push, kCharlesSpeed);
  std::get<world::CharlesPayload>(item.payload).facing = push;
  item.free->controlledWithJoystickAtRoomTime = now;
  markActedOn(item, now, room.refTo(joystick), {true, false});
  // The movement lasts one sub-step, dt, after the delay, and is tied to the item's current
  // support.
  item.free->latentMovement.push_back(
      {now + kSteeringDelayMs, now + kSteeringDelayMs + dt, velocity, room.refTo(item.free->standingOn)});
}

}  // namespace

void pushJoystick(const Touch& touch) {
  world::LiveRoom& room = touch.room;
  const world::Xyz away = separationVector(room.item(touch.touched).box(), room.item(touch.mover).box());
  auto& state = std::get<world::ConfigCopyPayload>(room.item(touch.touched).payload);
  // A separation with no horizontal part is not a push: the stored direction is cleared and
  // nothing is steered.
  if (away.x == 0 && away.y == 0) {
    state.lastPushDirection.reset();
    return;
  }
  // Example: away (3, 4, 0) becomes the push (0.6, 0.8, 0), and the velocity becomes (0.018,
  // 0.024, 0) px/ms.
  const world::Xyz push = world::unitVector(away);
  state.lastPushDirection = push;
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    if (steers(room.item(touch.touched), room.item(handle))) steer(room, touch.touched, handle, push, touch.dt);
  }
}

}  // namespace twinnel::sim
