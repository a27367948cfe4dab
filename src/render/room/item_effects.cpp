/*
 * Small effects an ItemView reads each frame: a short flash after a switch change, the filters
 * that flash uses, a bob for items riding a conveyor, and whether the carry highlight shows. Only
 * switchFlashFilters writes to its arguments, replacing the caller's filter list.
 */
#include "render/room/item_effects.h"

#include <cmath>

#include "render/depth/item_config.h"

namespace twinnel::render {

namespace {

constexpr double kSwitchFlashMs = 75;
constexpr double kBobAmplitude = 0.66;

}  // namespace

bool flashingAfterSwitch(const world::LiveItem& item, double roomTime) {
  // A switch time later than roomTime makes since negative, so there is no flash. The window is
  // half-open: at exactly 75 ms the flash has ended.
  const double since = roomTime - item.state.switchedAtRoomTime;
  return since >= 0 && since < kSwitchFlashMs;
}

void switchFlashFilters(const world::LiveItem& item, const ItemViewFrame& frame, std::vector<const Filter*>& filters) {
  const EffectColours& colours = frame.effectColours;
  const bool left = item.state.switchedSetting == world::SwitchSetting::left;
  // Clearing first leaves exactly two filters, the silhouette and then the outline, whatever the
  // list held before.
  filters.clear();
  filters.push_back(&frame.filters.oneColour(left ? colours.left : colours.right));
  filters.push_back(&frame.filters.outline(colours.outline));
}

double conveyorBob(const world::LiveItem& item, const world::LiveRoom& room, bool wholePixels) {
  // No free body, or standing on nothing, means no bob. A handle the room no longer contains is
  // treated as off-belt.
  if (!item.free || item.free->standingOn == world::kNoItem) return 0;
  if (!room.contains(item.free->standingOn)) return 0;
  const world::LiveItem& under = room.item(item.free->standingOn);
  if (under.type != world::ItemType::conveyor) return 0;
  const auto* belt = payloadOf<world::ConveyorPayload>(under);
  // A disabled belt does not bob its riders; a belt with no payload counts as running.
  if (belt != nullptr && belt->disabled) return 0;
  const auto* config = configOf<world::ConveyorConfig>(under);
  const double speed = config != nullptr ? config->speed.value_or(1) : 1;
  // The absolute sine runs from 0 to 1, so the bob spans -0.66 to +0.66. The hash gives each item
  // its own phase. Speed divides the period's divisor: it is 100 at speed 1 and 50 at speed 2.
  const double bob =
      (std::abs(std::sin((room.roomTime + item.hash * 20000) / (2 * 50 / speed))) * 2 - 1) * kBobAmplitude;
  return wholePixels ? std::round(bob) : bob;
}

bool shownAsNextToCarry(const world::LiveItem& item) {
  // The first of these three payload kinds the item has decides the result; an item with none of
  // them is never highlighted.
  if (const auto* carryable = payloadOf<world::CarryablePayload>(item)) return carryable->wouldPickUpNext;
  if (const auto* monster = payloadOf<world::MonsterPayload>(item)) return monster->wouldPickUpNext;
  if (const auto* copied = payloadOf<world::ConfigCopyPayload>(item)) return copied->wouldPickUpNext;
  return false;
}

}  // namespace twinnel::render
