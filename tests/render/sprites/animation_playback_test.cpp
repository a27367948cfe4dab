/*
 * Checks AnimationPlayback, which walks through an Animation's entries as advance(elapsed,
 * speedFactor) feeds it clock time. Entry length follows the animation speed, or an override that
 * replaces it. The options set reverse order, a start phase, pausing and a play-once mode that
 * stops or hides at the end. holdAt and restart pin or reset the entry. animationById looks an
 * animation up by id in a table and throws when the id is missing.
 */
#include "render/sprites/animation_playback.h"

#include <cmath>

#include <gtest/gtest.h>

#include "render/sprites/option_sprite_tables.h"

namespace twinnel::render {
namespace {

const Animation kFourEntries{{"a", "b", "c", "d"}, 0.5};  // 80 ms an entry

TEST(AnimationPlayback, ShowsEachWalkingFrameFor80Ms) {
  const Animation& walking = animationById(spriteTablesFor(metadataFor({"Korvel", false})).animations, "zozo.walking.d2");
  AnimationPlayback playback(walking, {});
  std::vector<std::string> shown;
  // Each pass shows one entry: it is still on screen after 79 ms and replaced by the 80th. After
  // four passes the there-and-back walk loops to its first frame.
  for (int ms = 0; ms < 320; ms += 80) {
    shown.push_back(playback.currentFrame());
    playback.advance(79, 1);
    EXPECT_EQ(playback.currentFrame(), shown.back());
    playback.advance(1, 1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"zozo.walking.d2.1", "zozo.walking.d2.2", "zozo.walking.d2.3", "zozo.walking.d2.2"}));
  EXPECT_EQ(playback.currentFrame(), "zozo.walking.d2.1");
}

// The clock's elapsed time is already multiplied by the speed factor k; an entry lasts 80 ms / √k
// of real time: at k = 1.2 animations run about 1.095 times faster.
TEST(AnimationPlayback, SpeedsUpByTheSquareRootOfTheSpeedFactor) {
  for (const double k : {1.2, 2.0, 0.5}) {
    // The elapsed time passed in is realEntryMs times k = 80 times the square root of k, so
    // playback divides the clock time by the square root of k. At k = 2 the boundary falls at
    // about 113.1 clock ms, or 56.6 real ms. The 0.01 ms margins bracket that boundary from both
    // sides.
    const double realEntryMs = 80 / std::sqrt(k);
    AnimationPlayback playback(kFourEntries, {});
    playback.advance((realEntryMs - 0.01) * k, k);
    EXPECT_EQ(playback.currentEntry(), 0u) << k;
    playback.advance(0.02 * k, k);
    EXPECT_EQ(playback.currentEntry(), 1u) << k;
  }
}

TEST(AnimationPlayback, HoldsItsEntryAtSpeedZeroOrWhenPaused) {
  AnimationPlayback stopped(kFourEntries, {});
  stopped.advance(1000, 0);
  EXPECT_EQ(stopped.currentEntry(), 0u);
  // Time passed while paused is dropped, not stored. After unpausing, 80 ms moves on exactly one
  // entry from the first, however much time went by before.
  AnimationPlayback paused(kFourEntries, {.paused = true});
  paused.advance(1000, 1);
  EXPECT_EQ(paused.currentEntry(), 0u);
  paused.setPaused(false);
  paused.advance(80, 1);
  EXPECT_EQ(paused.currentEntry(), 1u);
}

TEST(AnimationPlayback, PlaysBackwardsWhenReversed) {
  // Reversed playback starts on the last entry.
  AnimationPlayback playback(kFourEntries, {.reverse = true});
  EXPECT_EQ(playback.currentFrame(), "d");
  playback.advance(80, 1);
  EXPECT_EQ(playback.currentFrame(), "c");
}

TEST(AnimationPlayback, StartsPartWayThroughAtTheStartPhase) {
  // The phase is a fraction of the entry count rounded down: 0.74 times 4 = 2.96 gives entry 2,
  // "c". When reversed, the phase counts along the playing order d, c, b, a, so 0.25 also lands on
  // "c".
  EXPECT_EQ(AnimationPlayback(kFourEntries, {.startFramePhase = 0.74}).currentFrame(), "c");
  EXPECT_EQ(AnimationPlayback(kFourEntries, {.reverse = true, .startFramePhase = 0.25}).currentFrame(), "c");
}

TEST(AnimationPlayback, LoopsUnlessPlayedOnce) {
  AnimationPlayback looping(kFourEntries, {});
  // Five entries' worth of time wraps to entry 5 mod 4 = 1, "b".
  looping.advance(80 * 5, 1);
  EXPECT_EQ(looping.currentFrame(), "b");
  EXPECT_FALSE(looping.finished());

  AnimationPlayback stopping(kFourEntries, {.playOnce = PlayOnce::andStop});
  stopping.advance(80 * 5, 1);
  EXPECT_EQ(stopping.currentFrame(), "d");
  EXPECT_TRUE(stopping.finished());
  EXPECT_TRUE(stopping.visible());

  AnimationPlayback hiding(kFourEntries, {.playOnce = PlayOnce::andHide});
  // After 3.5 entries the last entry is still showing. Only once time runs past the end does
  // andHide make the item invisible, while andStop stays on "d" and visible.
  hiding.advance(80 * 3.5, 1);
  EXPECT_TRUE(hiding.visible());
  hiding.advance(80, 1);
  EXPECT_FALSE(hiding.visible());
}

TEST(AnimationPlayback, ASpeedOverrideReplacesTheAnimationsOwnSpeedAndZeroStopsIt) {
  AnimationPlayback playback(kFourEntries, {});
  playback.setSpeedOverride(0.25);  // 160 ms an entry
  playback.advance(159, 1);
  EXPECT_EQ(playback.currentFrame(), "a");
  playback.advance(1, 1);
  EXPECT_EQ(playback.currentFrame(), "b");
  // Speed zero holds the frame. Time passed at zero is not carried forward: once the override is
  // cleared, 80 ms moves exactly one entry, from "b" to "c".
  playback.setSpeedOverride(0.0);
  playback.advance(1000, 1);
  EXPECT_EQ(playback.currentFrame(), "b");
  playback.setSpeedOverride(std::nullopt);
  playback.advance(80, 1);
  EXPECT_EQ(playback.currentFrame(), "c");
}

TEST(AnimationPlayback, HoldsAnEntryUntilRestartedFromTheFirst) {
  AnimationPlayback playback(kFourEntries, {.reverse = true, .playOnce = PlayOnce::andStop});
  // holdAt counts in playing order, so entry 2 of d, c, b, a is "b", and advancing does not move
  // it. restart releases the hold and goes back to the first entry of the playing order.
  playback.holdAt(2);
  playback.advance(500, 1);
  EXPECT_EQ(playback.currentFrame(), "b");  // third in playing order, backwards
  playback.restart();
  EXPECT_EQ(playback.currentFrame(), "d");
  playback.advance(80, 1);
  EXPECT_EQ(playback.currentFrame(), "c");
}

TEST(AnimationPlayback, FailsForAnAnimationTheSheetLacks) {
  try {
    animationById(spriteTablesFor(metadataFor({"Mirel", false})).animations, "dalek.dark");
    FAIL() << "expected an error";
  } catch (const std::exception& error) {
    // The message quotes the id it was asked for.
    EXPECT_STREQ(error.what(), "no animation with id \"dalek.dark\" in the current spritesheet");
  }
}

}  // namespace
}  // namespace twinnel::render
