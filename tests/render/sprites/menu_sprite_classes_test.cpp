/*
 * Checks the menu sprite classes generated from an option's tables. Each frame gets a class name
 * derived from the frame name, its sheet position, a size only where it differs from the base
 * sprite, and a mirror flag. Each animation gets keyframes, a duration, a box size, a mirror flag
 * and a reversed twin. menuCharacterPictureClass picks the class for a character, a facing and an
 * action, and the parameterised cases confirm the chosen class was generated.
 */
#include "render/sprites/menu_sprite_classes.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "render/sprites/menu_character_picture.h"
#include "render/sprites/option_sprite_tables.h"

namespace twinnel::render {
namespace {

const MenuSpriteClasses& korvelMenuClasses() {
  // A function-local static, so the Korvel classes are generated once and shared by every test
  // here.
  static const MenuSpriteClasses classes = menuSpriteClassesFor(spriteTablesFor(metadataFor({"Korvel", false})));
  return classes;
}

const MenuFrameClass& menuFrameClassNamed(const std::string& className) {
  const auto& frames = korvelMenuClasses().frames;
  // A linear search by class name. A miss throws so a test fails with a message instead of
  // dereferencing end.
  const auto found = std::find_if(frames.begin(), frames.end(), [&](const auto& c) { return c.className == className; });
  if (found == frames.end()) throw std::runtime_error("no class " + className);
  return *found;
}

const MenuAnimationClass& menuAnimationClassNamed(const std::string& className) {
  const auto& animations = korvelMenuClasses().animations;
  const auto found =
      std::find_if(animations.begin(), animations.end(), [&](const auto& c) { return c.className == className; });
  if (found == animations.end()) throw std::runtime_error("no class " + className);
  return *found;
}

TEST(MenuClassNames, TurnSingleDotsIntoUnderscores) {
  // Each single dot becomes an underscore and hyphens are kept. In a pair of dots only the first
  // changes, so "a..b.c" gives "a_.b_c".
  EXPECT_EQ(menuFrameClassName("zozo.walking.d2.1"), "texture-zozo_walking_d2_1");
  EXPECT_EQ(menuFrameClassName("whiteRabbit.extra-life"), "texture-whiteRabbit_extra-life");
  EXPECT_EQ(menuClassPart("a..b.c"), "a_.b_c");
}

TEST(MenuFrameClasses, SizeOnlyWhatDiffersFromTheBaseSprite) {
  const MenuFrameClass& rabbit = menuFrameClassNamed("texture-whiteRabbit_extra-life");
  // Neither side differs from the base sprite, so both are left unset. The ski frame differs only
  // in height, which is set to 32. The position is copied from the frame's x and y.
  EXPECT_EQ(rabbit.width, std::nullopt);
  EXPECT_EQ(rabbit.height, std::nullopt);
  const MenuFrameClass& ski = menuFrameClassNamed("texture-skiZozo_starsAndStripes_d0");
  EXPECT_EQ(ski.width, std::nullopt);
  EXPECT_EQ(ski.height, 32);
  const SpriteFrame& frame = spriteTablesFor(metadataFor({"Korvel", false})).frames.at("skiZozo.starsAndStripes.d0");
  EXPECT_EQ(ski.position, (SheetPosition{frame.x, frame.y}));
}

TEST(MenuFrameClasses, MirrorMirroredFrames) {
  EXPECT_TRUE(menuFrameClassNamed("texture-door_frame_generic_d0_near").mirrored);
  EXPECT_FALSE(menuFrameClassNamed("texture-door_frame_generic_d2_near").mirrored);
}

TEST(MenuAnimationClasses, LastTheirEntriesAt25ASecondToOneDecimal) {
  const MenuAnimationClass& conveyor = menuAnimationClassNamed("texture-animated-conveyor_d0");
  // A floating-point comparison, because the duration is a computed value.
  EXPECT_DOUBLE_EQ(conveyor.durationSeconds, 0.6);
  EXPECT_EQ(conveyor.keyframes.size(), 7u);
  EXPECT_EQ(conveyor.boxWidth, 32);
  EXPECT_EQ(conveyor.boxHeight, 28);
}

TEST(MenuAnimationClasses, ReverseTheKeyframesForTheReversedClass) {
  const MenuAnimationClass& forwards = menuAnimationClassNamed("texture-animated-zozo_walking_d2");
  const MenuAnimationClass& backwards = menuAnimationClassNamed("texture-animated-reversed-zozo_walking_d2");
  // The reversed class lists the same keyframes backwards over the same duration.
  EXPECT_EQ(backwards.keyframes, std::vector<SheetPosition>(forwards.keyframes.rbegin(), forwards.keyframes.rend()));
  EXPECT_EQ(backwards.durationSeconds, forwards.durationSeconds);
}

TEST(MenuAnimationClasses, MirrorOnlyWhenEveryFrameIsMirrored) {
  const SpriteTables& mirel = spriteTablesFor(metadataFor({"Mirel", false}));
  const MenuSpriteClasses classes = menuSpriteClassesFor(mirel);
  const auto mirroredOf = [&](const std::string& className) {
    return std::find_if(classes.animations.begin(), classes.animations.end(),
                        [&](const auto& c) { return c.className == className; })
        ->mirrored;
  };
  // Mirel's conveyor_d2 is mirrored on every frame, while the lift is not mirrored throughout.
  EXPECT_TRUE(mirroredOf("texture-animated-conveyor_d2"));
  EXPECT_FALSE(mirroredOf("texture-animated-lift"));
}

TEST(MenuAnimationClasses, FailForAnAnimationOfAMissingFrame) {
  SpriteTables tables;
  tables.frames["fish.1"] = SpriteFrame{1, 2, 24, 24, std::nullopt, false};
  // "fish.2" is named by the animation but absent from the frames, which is what the error quotes.
  tables.animations["fish"] = Animation{{"fish.1", "fish.2"}, 0.25};
  try {
    menuSpriteClassesFor(tables);
    FAIL() << "expected an error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Animation \"fish\" references non-existent frame \"fish.2\"");
  }
}

struct CharacterPictureCase {
  std::string character;
  std::string facing;
  MenuCharacterAction action;
  std::string className;
};

class MenuCharacterPictures : public ::testing::TestWithParam<CharacterPictureCase> {};

TEST_P(MenuCharacterPictures, ShowTheBestPoseTheSheetHas) {
  // Checks both the chosen name and that the Korvel classes contain a frame or animation class of
  // that name, so the menu never points at a class that was not generated.
  const CharacterPictureCase& c = GetParam();
  const MenuSpriteClasses& classes = korvelMenuClasses();
  EXPECT_EQ(menuCharacterPictureClass(c.character, c.facing, c.action, metadataFor({"Korvel", false}).playable),
            c.className);
  const bool exists = std::any_of(classes.frames.begin(), classes.frames.end(),
                                  [&](const auto& frame) { return frame.className == c.className; }) ||
                      std::any_of(classes.animations.begin(), classes.animations.end(),
                                  [&](const auto& animation) { return animation.className == c.className; });
  EXPECT_TRUE(exists);
}

INSTANTIATE_TEST_SUITE_P(
    Korvel, MenuCharacterPictures,
    ::testing::Values(
        CharacterPictureCase{"zozo", "away", MenuCharacterAction::walking, "texture-animated-zozo_walking_d2"},
        CharacterPictureCase{"viroz", "towards", MenuCharacterAction::idle, "texture-animated-viroz_idle_d6"},
        CharacterPictureCase{"zozo", "left", MenuCharacterAction::idle, "texture-zozo_walking_d0_2"},
        CharacterPictureCase{"viroz", "awayLeft", MenuCharacterAction::idle, "texture-viroz_walking_d1_2"}));

TEST(MenuCharacterPictures, StandInTheirOwnPoseWhereTheyDoNotBlink) {
  PlayableTable playable = metadataFor({"Korvel", false}).playable;
  // Without blinking there is no idle loop, so the still is the standing pose. For viroz that is
  // its own standing frame, and for zozo walking frame 3, the frame its idle stands on.
  playable.viroz[4].blinking = false;
  EXPECT_EQ(menuCharacterPictureClass("viroz", "right", MenuCharacterAction::idle, playable), "texture-viroz_standing_d4");
  playable.zozo[4].blinking = false;
  EXPECT_EQ(menuCharacterPictureClass("zozo", "right", MenuCharacterAction::idle, playable), "texture-zozo_walking_d4_3");
}

TEST(MenuCharacterPictures, FailForAnUnknownFacing) {
  try {
    menuCharacterPictureClass("zozo", "up", MenuCharacterAction::idle, metadataFor({"Korvel", false}).playable);
    FAIL() << "expected an error";
  } catch (const std::exception& error) {
    // The message repeats the unknown facing as given.
    EXPECT_STREQ(error.what(), "Invalid facingXy8: up");
  }
}

}  // namespace
}  // namespace twinnel::render
