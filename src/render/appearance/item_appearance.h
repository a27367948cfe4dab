#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/appearance/sprite_descriptor.h"
#include "world/geometry/records.h"
#include "world/room/live_values.h"

namespace twinnel::render {

// What a spring's animation is told to do this frame.
enum class SpringCommand : std::uint8_t {
  none,
  playBounce,      // from the first entry, once
  showCompressed,  // stop on the second-to-last entry
  showReleased,    // stop on the last entry
};

// Changes applied every frame without rebuilding the sprites.
struct FrameAdjustments {
  world::Xy wholeOffset;         // added to the item's container
  std::optional<double> upperY;  // the y of the stack's second sprite
  // Belts: the entries per 40 ms to play at (0 stops); none plays at the animation's own speed.
  std::optional<double> animationSpeed;
  SpringCommand spring = SpringCommand::none;
  // Rolling balls: the still the first sprite shows now; empty: keep. Points into the item's
  // AppearanceMemory, so it lives as long as that.
  std::string_view textureOfFirstSprite;
  // Light beams: entries played since room time 0. Every animated sprite of the item shows the
  // entry at (step mod its frame count) in its playing order, so a reversed sprite counts from
  // its last frame, and does not advance by itself. The step follows room time, so the beam
  // stands still while the game is paused. None: animations play on their own.
  std::optional<std::uint64_t> heldAnimationStep;
};

// The sprites of one item, lowest first. A stack is several with y offsets. Items whose
// descriptor has `times` are meant to be baked into one sprite.
struct ItemAppearance {
  std::vector<SpriteDescriptor> sprites;
  FrameAdjustments frame;
};

// What the sprites were last built from: a change of any field rebuilds them.
struct AppearanceKey {
  const world::Xy* quarter = nullptr;  // only for appearances that depend on the quarter
  int art = -1;                        // a direction number, or another small index
  std::uint32_t state = 0;             // the type's own flags
  friend bool operator==(const AppearanceKey&, const AppearanceKey&) = default;
};

// Kept per item between frames.
struct AppearanceMemory {
  bool built = false;
  AppearanceKey key;
  // Belts: when the last rider stepped off.
  double conveyorStoppedAt = world::kNever;
  bool conveyorMoving = false;
  // Springs.
  double springStoodOnUntil = world::kNever;
  bool springCompressed = false;
  // Rolling balls: distance rolled, and their two frames' names.
  double rolledDistance = 0;
  std::array<std::string, 2> rollingFrames;
};

}  // namespace twinnel::render
