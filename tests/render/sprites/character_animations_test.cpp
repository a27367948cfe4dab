/*
 * Checks the character animations the sprite tables hold. Idle loops are built from a standing
 * pose with blinks near the end, and, on some options, look-around stretches. Walking cycles go
 * there and back, the two joined-shine animations alternate, and direction animations illustrate
 * the facing options. Most checks read the finished Korvel table; idleAnimation is also called
 * directly with one direction's playable metadata to check the built frames and its error.
 */
#include "render/sprites/character_animations.h"

#include <gtest/gtest.h>

#include "render/sprites/option_sprite_tables.h"

namespace twinnel::render {
namespace {

// Returns the Korvel option's coloured table, the same instance on every call.
const AnimationTable& korvelAnimationsForIdle() { return spriteTablesFor(metadataFor({"Korvel", false})).animations; }

// Entries, counted from 0, that differ from the first.
std::map<std::size_t, std::string> entriesOtherThanFirst(const Animation& animation) {
  // Keyed by position, so comparing two maps checks both where the differing entries sit and what
  // they show. Entries equal to the first are left out, so a standing-only idle gives an empty
  // map.
  std::map<std::size_t, std::string> others;
  for (std::size_t i = 0; i < animation.frames.size(); ++i) {
    if (animation.frames[i] != animation.frames.front()) others.emplace(i, animation.frames[i]);
  }
  return others;
}

TEST(ZozoIdle, StandsOnAWalkingFrameAndBlinksTwiceNearTheEnd) {
  // At speed 0.5, which by the playback rule is 80 ms an entry, the 50 entries make a 4 s loop. It
  // stands on walking frame 3 and blinks at entries 47 and 49, with 48 standing between them.
  const Animation& idle = korvelAnimationsForIdle().at("zozo.idle.d4");
  ASSERT_EQ(idle.frames.size(), 50u);
  EXPECT_EQ(idle.frames.front(), "zozo.walking.d4.3");
  const std::map<std::size_t, std::string> blinks = {{47, "zozo.blinking.d4"}, {49, "zozo.blinking.d4"}};
  EXPECT_EQ(entriesOtherThanFirst(idle), blinks);
  EXPECT_EQ(idle.animationSpeed, 0.5);
}

TEST(VirozIdle, StandsInItsOwnPoseAndBlinksForTheLastFifthOfIt) {
  const Animation& idle = korvelAnimationsForIdle().at("viroz.idle.d4");
  ASSERT_EQ(idle.frames.size(), 100u);
  EXPECT_EQ(idle.frames.front(), "viroz.standing.d4");
  const auto others = entriesOtherThanFirst(idle);
  // Twenty differing entries running from 80 to 99 inclusive must be all of 80 to 99, so the blink
  // fills the last fifth without a gap.
  ASSERT_EQ(others.size(), 20u);
  EXPECT_EQ(others.begin()->first, 80u);
  EXPECT_EQ(others.rbegin()->first, 99u);
  EXPECT_EQ(others.begin()->second, "viroz.blinking.d4");
}

TEST(ZozoIdle, LooksAroundAfterALeadInWhereBothLooksAreDrawn) {
  // The indices are offsets from entry 40, where the lead-in ends. Walking frame 2 shows at 46.
  // The first look runs from 47 to 56, a blink at 57, the second look from 58 to 66, and another
  // blink at 87, for 90 entries in all.
  const Animation idle = idleAnimation("zozo", 4, metadataFor({"Mirel", false}).playable.zozo[4]);
  ASSERT_EQ(idle.frames.size(), 90u);
  EXPECT_EQ(idle.frames[40 + 6], "zozo.walking.d4.2");
  EXPECT_EQ(idle.frames[40 + 7], "zozo.looking1.d4");
  EXPECT_EQ(idle.frames[40 + 16], "zozo.looking1.d4");
  EXPECT_EQ(idle.frames[40 + 17], "zozo.blinking.d4");
  EXPECT_EQ(idle.frames[40 + 18], "zozo.looking2.d4");
  EXPECT_EQ(idle.frames[40 + 26], "zozo.looking2.d4");
  EXPECT_EQ(idle.frames[40 + 47], "zozo.blinking.d4");
}

TEST(VirozIdle, LooksOneWayWithoutALeadIn) {
  // Here the look starts right after walking frame 2 at 39, with no blink between the two looks.
  // It runs 40 to 54, returns to walking frame 2 at 55, and blinks from 80.
  const Animation idle = idleAnimation("viroz", 4, metadataFor({"Mirel", false}).playable.viroz[4]);
  ASSERT_EQ(idle.frames.size(), 100u);
  EXPECT_EQ(idle.frames[39], "viroz.walking.d4.2");
  EXPECT_EQ(idle.frames[40], "viroz.looking1.d4");
  EXPECT_EQ(idle.frames[54], "viroz.looking1.d4");
  EXPECT_EQ(idle.frames[55], "viroz.walking.d4.2");
  EXPECT_EQ(idle.frames[80], "viroz.blinking.d4");
}

TEST(CharacterIdle, FailsWithoutAStandingPose) {
  try {
    // Korvel defines no standing pose for direction 0, so building its idle throws. The message
    // names the character and the direction.
    idleAnimation("zozo", 0, metadataFor({"Korvel", false}).playable.zozo[0]);
    FAIL() << "expected an error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "no standing defined for zozo.d0");
  }
}

TEST(CharacterAnimations, IdleOnlyWhereTheCharacterBlinksAndStands) {
  // Whether an idle loop exists depends on the direction's metadata: d7 has one and d2 does not.
  EXPECT_FALSE(korvelAnimationsForIdle().contains("zozo.idle.d2"));
  EXPECT_TRUE(korvelAnimationsForIdle().contains("zozo.idle.d7"));
}

TEST(CharacterAnimations, WalkThereAndBack) {
  const Animation& walking = korvelAnimationsForIdle().at("zozo.walking.d2");
  // Frames 1, 2, 3, 2 make a there-and-back cycle, so looping from the last entry to the first is
  // smooth.
  EXPECT_EQ(walking.frames,
            (std::vector<std::string>{"zozo.walking.d2.1", "zozo.walking.d2.2", "zozo.walking.d2.3", "zozo.walking.d2.2"}));
  EXPECT_EQ(walking.animationSpeed, 0.5);
}

TEST(CharacterAnimations, AlternateTheShinesWhileJoined) {
  const Animation& zozo = korvelAnimationsForIdle().at("shine.zozoInSymbio");
  const Animation& viroz = korvelAnimationsForIdle().at("shine.virozInSymbio");
  ASSERT_EQ(zozo.frames.size(), viroz.frames.size());
  for (std::size_t i = 0; i < zozo.frames.size(); ++i) {
    // Comparing two booleans with EXPECT_NE means exactly one of the two animations is blank at
    // each entry, so the shines take turns.
    EXPECT_NE(zozo.frames[i] == "blank", viroz.frames[i] == "blank") << "entry " << i;
  }
}

TEST(CharacterAnimations, IllustrateTheDirectionOptions) {
  const Animation& screen = korvelAnimationsForIdle().at("viroz.screenDirections");
  EXPECT_EQ(screen.frames,
            (std::vector<std::string>{"viroz.walking.d5.2", "viroz.walking.d7.2", "viroz.walking.d1.2", "viroz.walking.d3.2"}));
  // By the playback rule, a speed of 1/8 is 40 divided by 0.125 = 320 ms for each illustrated
  // direction.
  EXPECT_EQ(korvelAnimationsForIdle().at("viroz.mixedDirections").animationSpeed, 1.0 / 8);
}

}  // namespace
}  // namespace twinnel::render
