/*
 * Builds Charles as a two-sprite stack, a base with the robot raised above it, and builds
 * joysticks, whose ball shows the push while steering. Charles's key packs the flipped quarter,
 * whether he is steered at this room time and whether he is activated into state bits, and uses
 * his facing as art. A joystick learns it is being pushed by scanning the room's charles items for
 * one steered now. Its look therefore depends on other items, and the build and the key both
 * repeat that scan.
 */
#include <array>
#include <optional>

#include "render/appearance/appearance_kinds.h"
#include "render/appearance/art_direction.h"
#include "render/depth/camera_angles.h"
#include "render/depth/item_config.h"
#include "world/geometry/camera_orientation.h"
#include "world/geometry/direction_of_vector.h"

// Charles, the robot on a headless base, and the joysticks that steer him.

namespace twinnel::render {

namespace {

bool steeredNow(const world::LiveItem& item, const world::LiveRoom& room) {
  // True only in the frame whose room time equals the stamp; on any later frame this reads false,
  // so the key changes and the base is rebuilt without its .all still.
  return item.free && item.free->controlledWithJoystickAtRoomTime == room.roomTime;
}

bool charlesActivated(const world::LiveItem& item) {
  const auto* state = payloadOf<world::CharlesPayload>(item);
  // A charles without a payload counts as activated.
  return state == nullptr || state->activated;
}

int charlesArt(const world::LiveItem& item, const AppearanceContext& context) {
  const auto* state = payloadOf<world::CharlesPayload>(item);
  return art4(state != nullptr ? state->facing : world::Xyz{}, context);
}

AppearanceKey charlesKey(const world::LiveItem& item, const AppearanceContext& context) {
  const bool flipped = spritesFlipped(context.quarter);
  // State bits: 1 for a flipped quarter, 2 for steered now, 4 for activated.
  const std::uint32_t state = (flipped ? 1u : 0u) | (steeredNow(item, context.room) ? 2u : 0u) |
                              (charlesActivated(item) ? 4u : 0u);
  return {.art = charlesArt(item, context), .state = state};
}

void buildCharles(AppearanceBuilder& builder, AppearanceMemory&) {
  const world::LiveItem& item = builder.item();
  const AppearanceContext& context = builder.context();
  builder.still({steeredNow(item, context.room) ? "headlessBase.all" : "headlessBase"}).flipX = builder.flipped();
  SpriteDescriptor& upper = builder.still({"charles.d", directionDigit(charlesArt(item, context))});
  // Raised by kStackRaise so the robot sits on top of the base.
  upper.y = -kStackRaise;
  upper.flipX = builder.flipped();
}

// A joystick shows it was pushed only in the instant it steers: one of its charles was moved by
// it at the current room time.
bool pushedNow(const world::LiveItem& joystick, const world::LiveRoom& room) {
  const auto* config = configOf<world::JoystickConfig>(joystick);
  for (const world::ItemHandle handle : room.itemsInOrder()) {
    const world::LiveItem& item = room.item(handle);
    if (item.type != world::ItemType::charles || !steeredNow(item, room)) continue;
    // A joystick with no config or no controls list answers to any charles steered now.
    if (config == nullptr || !config->controls) return true;
    // Otherwise only a charles whose id is listed counts.
    for (const std::string& id : *config->controls) {
      if (id == item.id) return true;
    }
  }
  return false;
}

// The direction number of the push as the camera sees it; none when not pushed now.
std::optional<int> shownPush(const world::LiveItem& item, const AppearanceContext& context) {
  const auto* state = payloadOf<world::ConfigCopyPayload>(item);
  // A push shows only when one is recorded and a charles is steered now; otherwise nullopt, which
  // the key stores as art -1.
  if (state == nullptr || !state->lastPushDirection || !pushedNow(item, context.room)) return std::nullopt;
  // Unlike art4, only the drawing-angle turn is applied here, with no reflection or flip
  // renumbering.
  const world::Xy turned =
      world::rotateIntoCameraFrame(world::Xy{state->lastPushDirection->x, state->lastPushDirection->y},
                                   context.drawingAngle);
  return world::directionNumberXy4Of(turned.x, turned.y);
}

// By four-way number: left, away, right, towards.
constexpr std::array<world::Xy, 4> kBallOffsets{{{-1, 0}, {1, 0}, {1, 1}, {-1, 1}}};

AppearanceKey joystickKey(const world::LiveItem& item, const AppearanceContext& context) {
  return {.art = shownPush(item, context).value_or(-1), .state = spritesFlipped(context.quarter) ? 1u : 0u};
}

void buildJoystick(AppearanceBuilder& builder, AppearanceMemory&) {
  const std::optional<int> push = shownPush(builder.item(), builder.context());
  builder.still({"joystick.stick"}).flipX = builder.flipped();
  SpriteDescriptor& ball = builder.still({push ? "joystick.ball.active" : "joystick.ball"});
  ball.flipX = builder.flipped();
  if (push) {
    // Four-way numbers are even, so push / 2 indexes 0 to 3: a push numbered 4 picks offset {1,
    // 1}.
    const world::Xy& offset = kBallOffsets[static_cast<std::size_t>(*push / 2)];
    ball.x = offset.x;
    ball.y = offset.y;
  }
}

}  // namespace

const AppearanceKind kCharlesAppearance{charlesKey, buildCharles, nullptr};
const AppearanceKind kJoystickAppearance{joystickKey, buildJoystick, nullptr};

}  // namespace twinnel::render
