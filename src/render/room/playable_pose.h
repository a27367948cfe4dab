#pragma once

#include <string>
#include <string_view>

#include "render/appearance/appearance_context.h"
#include "world/room/live_item.h"

namespace twinnel::render {

bool isCharacter(world::ItemType type);

// What one character's body shows: an animation or a still, by name.
struct PlayablePose {
  std::string name;
  bool animated = false;
  bool flipX = false;

  friend bool operator==(const PlayablePose&, const PlayablePose&) = default;
};

// One character drawn by a playable item: the item itself, or one half of a joined pair.
struct PlayablePart {
  std::string_view name;  // "zozo" or "viroz"
  bool upperHalf = false;  // Zide riding on Zevur: never walks on its own
};

// The pose of a part this frame, chosen into `pose` (its text's memory reused, so a frame
// allocates nothing): fading while dying or teleporting, walking, jumping (the rising still
// while going up), falling, blinking while carrying something, else idling.
void choosePlayablePose(const world::LiveItem& item, const PlayablePart& part, const AppearanceContext& context,
                        PlayablePose& pose);

// Zide blinks under a load: something stands on it, or did a moment ago.
bool playableStoodOn(const world::LiveItem& item, std::string_view partName, double roomTime);

// The item's upward speed, over every component of its velocity.
double verticalVelocity(const world::LiveItem& item);

}  // namespace twinnel::render
