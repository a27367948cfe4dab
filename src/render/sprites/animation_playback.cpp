/*
 * Tracks how far an animation has played as a fractional count of entries, advances it from frame
 * time and turns it into a frame index, counted back from the end when reversed. Playing once
 * clamps at the last entry and sets finished; restart and holdAt move the count directly.
 */
#include "render/sprites/animation_playback.h"

#include <algorithm>
#include <cmath>

#include "world/error.h"

namespace twinnel::render {

AnimationPlayback::AnimationPlayback(const Animation& animation, const PlaybackOptions& options)
    : animation_(&animation),
      options_(options),
      entriesPlayed_(std::floor(options.startFramePhase * static_cast<double>(animation.frames.size()))) {}

void AnimationPlayback::advance(double elapsedMs, double speedFactor) {
  if (options_.paused || speedFactor <= 0 || finished_) return;
  const double speed = speedOverride_.value_or(animation_->animationSpeed);
  // Cancels part of the clock's factor: at k = 4 elapsedMs is four times larger, and speed × 2 / 4
  // leaves a net speed-up of 2.
  const double effectiveSpeed = speed * std::sqrt(speedFactor) / speedFactor;
  const double length = static_cast<double>(animation_->frames.size());
  entriesPlayed_ += elapsedMs * effectiveSpeed / kAnimationEntryMs;
  if (entriesPlayed_ < length) return;
  if (options_.playOnce == PlayOnce::no) {
    // Looping keeps the fraction: 7.3 played of 4 entries becomes 3.3.
    entriesPlayed_ = std::fmod(entriesPlayed_, length);
  } else {
    entriesPlayed_ = length - 1;
    finished_ = true;
  }
}

void AnimationPlayback::restart() {
  entriesPlayed_ = 0;
  finished_ = false;
}

void AnimationPlayback::holdAt(std::size_t playedEntries) {
  entriesPlayed_ = static_cast<double>(std::min(playedEntries, animation_->frames.size() - 1));
  finished_ = true;
}

std::size_t AnimationPlayback::currentEntry() const {
  const auto played = static_cast<std::size_t>(entriesPlayed_);
  // Reversed, 0 entries played shows the last frame.
  return options_.reverse ? animation_->frames.size() - 1 - played : played;
}

const Animation& animationById(const AnimationTable& animations, std::string_view id) {
  const auto found = animations.find(id);
  if (found == animations.end()) {
    throw Error("no animation with id \"" + std::string(id) + "\" in the current spritesheet");
  }
  return found->second;
}

}  // namespace twinnel::render
