#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "render/sprites/sprite_tables.h"

// Playing an animation: which entry shows as time passes. Made once when a sprite is made and
// advanced every frame without allocating.

namespace twinnel::render {

enum class PlayOnce {
  no,           // loop for ever
  andStop,      // hold the last entry
  andHide,      // hold the last entry, hidden
};

struct PlaybackOptions {
  bool reverse = false;
  PlayOnce playOnce = PlayOnce::no;
  bool paused = false;
  double startFramePhase = 0;  // in [0, 1): start at entry floor(phase × length)
};

// The entry duration at normal speed and speed 1, in milliseconds.
inline constexpr double kAnimationEntryMs = 40;

class AnimationPlayback {
 public:
  // The animation must outlive the playback; sheets keep their tables for as long as sprites use them.
  AnimationPlayback(const Animation& animation, const PlaybackOptions& options);

  // `elapsedMs` comes from the shared frame clock, already multiplied by its speed factor `k`.
  // Animations only speed up by √k: at double game speed they run about 1.41 times faster. A
  // paused playback or k = 0 holds the current entry.
  void advance(double elapsedMs, double speedFactor);

  void setPaused(bool paused) { options_.paused = paused; }
  // Plays at this many entries per 40 ms instead of the animation's own speed (belts coasting
  // to a stop); none returns to its own speed.
  void setSpeedOverride(std::optional<double> entriesPer40Ms) { speedOverride_ = entriesPer40Ms; }
  // Plays again from the first entry in playing order.
  void restart();
  // Stops on the entry at this place in playing order, until restarted.
  void holdAt(std::size_t playedEntries);

  // Into the animation's frame list.
  std::size_t currentEntry() const;
  const std::string& currentFrame() const { return animation_->frames[currentEntry()]; }
  bool finished() const { return finished_; }
  std::size_t frameCount() const { return animation_->frames.size(); }
  bool visible() const { return !(finished_ && options_.playOnce == PlayOnce::andHide); }

 private:
  const Animation* animation_;
  PlaybackOptions options_;
  double entriesPlayed_;  // in playing order, the fraction being the way through the current entry
  bool finished_ = false;
  std::optional<double> speedOverride_;
};

// Fails when the sheet has no such animation.
const Animation& animationById(const AnimationTable& animations, std::string_view id);

}  // namespace twinnel::render
