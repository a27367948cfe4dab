/*
 * Checks spriteSheetDataFor, which extends an option's SpriteTables with variant names at scale 1.
 * A variant frame name maps to its base frame's rectangle, and each variant animation lists the
 * variant forms of its base frames at the base speed. Every plain frame and animation is kept,
 * some variants are not made, and every animation names only frames the data holds.
 */
#include "render/sprites/sprite_sheet_data.h"

#include <gtest/gtest.h>

#include "render/sprites/option_sprite_tables.h"

namespace twinnel::render {
namespace {

const SpriteSheetData& korvelSheetData() { return spriteSheetDataFor(metadataFor({"Korvel", false})); }

TEST(SpriteSheetData, IsDrawnAtScaleOne) { EXPECT_EQ(korvelSheetData().meta.scale, 1); }

TEST(SpriteSheetData, ShowsAVariantFrameAtItsBaseRectangle) {
  const FrameTable& frames = korvelSheetData().frames;
  // A variant suffix, whether a state like ".doughnutted" or a ".hue=" setting, leaves the
  // rectangle of the base frame unchanged.
  EXPECT_EQ(frames.at("cyberman.d4.doughnutted"), frames.at("cyberman.d4"));
  EXPECT_EQ(frames.at("door.frame.generic.d0.near.hue=yellow"), frames.at("door.frame.generic.d0.near"));
  // This variant has no entry, so the data does not add every suffix to every frame.
  EXPECT_FALSE(frames.contains("generic.floor.deadly.mirrorReflection"));
}

TEST(SpriteSheetData, PlaysTheVariantFramesOfAVariantAnimation) {
  const Animation& variant = korvelSheetData().animations.at("zozo.walking.d2.deactivated");
  // The suffix goes on each entry of the base walk, giving 1, 2, 3, 2 in deactivated form, at the
  // same speed 0.5.
  EXPECT_EQ(variant.frames, (std::vector<std::string>{"zozo.walking.d2.1.deactivated", "zozo.walking.d2.2.deactivated",
                                                      "zozo.walking.d2.3.deactivated", "zozo.walking.d2.2.deactivated"}));
  EXPECT_EQ(variant.animationSpeed, 0.5);
}

TEST(SpriteSheetData, KeepsTheTablesWithoutVariants) {
  const SpriteTables& tables = spriteTablesFor(metadataFor({"Korvel", false}));
  // Plain frames keep their exact SpriteFrame; plain animations are only checked to be present.
  for (const auto& [name, frame] : tables.frames) EXPECT_EQ(korvelSheetData().frames.at(name), frame) << name;
  for (const auto& [name, animation] : tables.animations) EXPECT_TRUE(korvelSheetData().animations.contains(name));
}

// Every animation, variant or not, can be played from the sheet it comes with.
TEST(SpriteSheetData, NamesOnlyFramesOfItsOwnInAnimations) {
  for (const char* option : {"Korvel", "Mirel", "Debug"}) {
    const SpriteSheetData& data = spriteSheetDataFor(metadataFor({option, false}));
    // This covers variant animations too, which is where a frame name could be built that the data
    // lacks.
    for (const auto& [name, animation] : data.animations) {
      for (const std::string& frame : animation.frames) {
        EXPECT_TRUE(data.frames.contains(frame)) << option << ": " << name << " names " << frame;
      }
    }
  }
}

}  // namespace
}  // namespace twinnel::render
