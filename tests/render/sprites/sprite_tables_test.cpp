/*
 * Checks the sprite tables built for each sprite option: frame and animation counts, pivots,
 * frames that share one rectangle under several names, copies marked with flipX, and names the
 * tables leave out. The tables come from spriteTablesFor applied to metadataFor of an option.
 * assembleSpriteTables is also called directly on altered copies of the metadata, to check its
 * error on a copy of an absent frame and its silence on overrides of absent names. The metadata
 * tests compare the Korvel, flagged Korvel and Debug options, and count Mirel's own copy
 * overrides.
 */
#include "render/sprites/option_sprite_tables.h"

#include <gtest/gtest.h>

#include "render/depth/standard_render_extents.h"
#include "render/sprites/option_tables.h"

namespace twinnel::render {
namespace {

// Each helper looks up its option with the flag false; the metadata test further down shows that
// setting the flag true on Korvel keeps the same overrides.
const SpriteTables& korvelTables() { return spriteTablesFor(metadataFor({"Korvel", false})); }
const SpriteTables& mirelTables() { return spriteTablesFor(metadataFor({"Mirel", false})); }

// Compares only the source rectangle and ignores pivot and flipX, so a mirrored copy still counts
// as the same picture; tests check flipX on its own.
bool sameRectangle(const SpriteFrame& a, const SpriteFrame& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(KorvelSpriteTables, HoldTheWholeCatalogue) {
  // Exact counts pin the whole catalogue, so adding or dropping a single frame or animation fails
  // here.
  EXPECT_EQ(korvelTables().frames.size(), 511u);
  EXPECT_EQ(korvelTables().animations.size(), 70u);
}

TEST(KorvelSpriteTables, GiveTheLeaningFallingPosesTheirPivots) {
  EXPECT_EQ(korvelTables().frames.at("zozo.falling.d3").pivot, (FramePivot{11, 24}));
  EXPECT_EQ(korvelTables().frames.at("zozo.falling.d7").pivot, (FramePivot{13, 24}));
  EXPECT_EQ(korvelTables().frames.at("zozo.falling.d1").pivot, (FramePivot{12, 25}));
  // The d5 pose has no pivot at all, which sets it apart from the three leaning poses above.
  EXPECT_EQ(korvelTables().frames.at("zozo.falling.d5").pivot, std::nullopt);
}

TEST(KorvelSpriteTables, ShowSharedPicturesUnderSeveralNames) {
  const FrameTable& frames = korvelTables().frames;
  EXPECT_TRUE(sameRectangle(frames.at("whiteRabbit.shield"), frames.at("whiteRabbit.extra-life")));
  EXPECT_TRUE(sameRectangle(frames.at("planet.bookworld"), frames.at("planet.ruradorari")));
  // Sharing a rectangle does not mean mirroring: the shared planet picture keeps flipX false.
  EXPECT_FALSE(frames.at("planet.bookworld").flipX);
  // Sharing is per name: the planets share a picture but the crowns of the same two names do not.
  EXPECT_FALSE(sameRectangle(frames.at("crown.bookworld"), frames.at("crown.ruradorari")));
}

TEST(KorvelSpriteTables, GenerateOnlyTheDrawnCharacterPoses) {
  const FrameTable& frames = korvelTables().frames;
  // Frames exist only for poses that are drawn: a standing d4 frame exists for viroz but not zozo,
  // and a falling shadow mask exists for zozo but not viroz.
  EXPECT_TRUE(frames.contains("viroz.standing.d4"));
  EXPECT_FALSE(frames.contains("zozo.standing.d4"));
  EXPECT_TRUE(frames.contains("shadowMask.zozo.falling.d2"));
  EXPECT_FALSE(frames.contains("shadowMask.viroz.falling.d2"));
  EXPECT_FALSE(frames.contains("zozo.looking1.d4"));
  EXPECT_TRUE(frames.contains("zozo.falling.d0"));
}

TEST(KorvelSpriteTables, KeepCatalogueSizesAndPivots) {
  const FrameTable& frames = korvelTables().frames;
  EXPECT_EQ(frames.at("scroll").pivot, (FramePivot{17, 24}));
  EXPECT_EQ(frames.at("shine.zozo.1").w, 32);
  EXPECT_EQ(frames.at("particle.viroz.2").h, 11);
  EXPECT_EQ(frames.at("egyptus.dark.wall.sarcophagus.d0").h, 56);
  EXPECT_EQ(frames.at("door.frame.moonbase.dark.d2.whole").pivot, (FramePivot{9, 63}));
  EXPECT_EQ(frames.at("shadow.doorFrame.top.d2").pivot, (FramePivot{17, 31}));
}

TEST(MirelSpriteTables, MirrorTheD0FormIntoTheD2Form) {
  const FrameTable& frames = mirelTables().frames;
  const SpriteFrame& d2 = frames.at("cyberman.d2");
  // d2 reuses the d0 rectangle and sets flipX, while d0 itself stays unflipped.
  EXPECT_TRUE(sameRectangle(d2, frames.at("cyberman.d0")));
  EXPECT_TRUE(d2.flipX);
  EXPECT_FALSE(frames.at("cyberman.d0").flipX);
}

TEST(MirelSpriteTables, MirrorTheSourcePivotWithinTheFrame) {
  const FrameTable& frames = mirelTables().frames;
  EXPECT_EQ(frames.at("barrier.d0.disappearing").pivot, (FramePivot{18, 23}));
  // Mirroring moves only x: the source pivot (18, 23) becomes (24 − 18, 23) = (6, 23), and y is
  // unchanged.
  EXPECT_EQ(frames.at("barrier.d2").pivot, (FramePivot{24 - 18, 23}));
  EXPECT_EQ(frames.at("barrier.d0").pivot, (FramePivot{18, 23}));
  EXPECT_FALSE(frames.at("barrier.d0").flipX);
}

TEST(MirelSpriteTables, LackTheMissedTexturesAndTheirAnimations) {
  // Mirel drops the "dalek.dark" animation and its frames but keeps plain "dalek"; Korvel still
  // has "dalek.dark", so the gap belongs to one option only.
  EXPECT_FALSE(mirelTables().animations.contains("dalek.dark"));
  EXPECT_FALSE(mirelTables().frames.contains("dalek.dark.1"));
  EXPECT_FALSE(mirelTables().frames.contains("skiZozo.starsAndStripes.d4"));
  EXPECT_TRUE(mirelTables().animations.contains("dalek"));
  EXPECT_TRUE(korvelTables().animations.contains("dalek.dark"));
}

TEST(MirelSpriteTables, MirrorTheCharactersRemainingDirections) {
  const FrameTable& frames = mirelTables().frames;
  EXPECT_TRUE(sameRectangle(frames.at("viroz.looking1.d7"), frames.at("viroz.looking1.d3")));
  EXPECT_TRUE(frames.at("viroz.looking1.d7").flipX);
  // Here a d0 frame is the copy of a d2 frame, the reverse of the cyberman case above.
  EXPECT_TRUE(sameRectangle(frames.at("zozo.walking.d0.2"), frames.at("zozo.walking.d2.2")));
}

TEST(MirelSpriteTables, RunTheD2ConveyorAsTheD0OneMirroredAFrameOn) {
  const FrameTable& frames = mirelTables().frames;
  EXPECT_TRUE(sameRectangle(frames.at("conveyor.d2.3"), frames.at("conveyor.d0.3")));
  // The copy is shifted by one frame: d2.3 matches d0.3, but d2.7 matches d0.1, and d0.7 itself
  // reuses d0.1.
  EXPECT_TRUE(sameRectangle(frames.at("conveyor.d2.7"), frames.at("conveyor.d0.1")));
  EXPECT_TRUE(sameRectangle(frames.at("conveyor.d0.7"), frames.at("conveyor.d0.1")));
  EXPECT_TRUE(frames.at("conveyor.d2.7").flipX);
  EXPECT_FALSE(frames.at("conveyor.d0.7").flipX);
}

TEST(MirelMetadata, CopiesSeventyOnePicturesOfItsOwn) {
  // Shared overrides are left out, so only the copies that Mirel adds itself are counted.
  const FrameOverrides shared = sharedPictureOverrides();
  int ownCopies = 0;
  for (const auto& [name, override] : metadataFor({"Mirel", false}).overrides) {
    // An override counts only when copyFrom is set; overrides that change only a pivot or another
    // field are skipped.
    if (override.copyFrom && !shared.contains(name)) ++ownCopies;
  }
  EXPECT_EQ(ownCopies, 71);
}

TEST(SpriteOptionMetadata, SharesKorvelsTablesWithTheUncolourisedAndDebugOptions) {
  const SpriteOptionMetadata& korvel = metadataFor({"Korvel", false});
  const SpriteOptionMetadata& speccy = metadataFor({"Korvel", true});
  const SpriteOptionMetadata& debug = metadataFor({"Debug", false});
  // The flag leaves the overrides and the playable poses as in plain Korvel. Debug shares the
  // poses but has no overrides and sets debug.
  EXPECT_EQ(speccy.overrides, korvel.overrides);
  EXPECT_EQ(speccy.playable.zozo[4].standing, korvel.playable.zozo[4].standing);
  EXPECT_EQ(debug.playable.viroz[4].standing, korvel.playable.viroz[4].standing);
  EXPECT_TRUE(debug.overrides.empty());
  EXPECT_TRUE(debug.debug);
  EXPECT_TRUE(korvel.supportsUncolourised);
  EXPECT_FALSE(metadataFor({"Mirel", false}).supportsUncolourised);
  // Compares addresses, so Korvel must point at the one object that standardItemRenderExtents
  // returns, not at an equal copy.
  EXPECT_EQ(korvel.itemRenderExtents, &standardItemRenderExtents());
}

TEST(SpriteOptionMetadata, GivesMirelsZevurAHigherJump) {
  // Only Mirel's viroz entry at index 4 gets a jumpAscent of 3. Index 3 and Korvel's index 4 keep
  // 1.
  EXPECT_EQ(metadataFor({"Mirel", false}).playable.viroz[4].jumpAscent, 3);
  EXPECT_EQ(metadataFor({"Mirel", false}).playable.viroz[3].jumpAscent, 1);
  EXPECT_EQ(metadataFor({"Korvel", false}).playable.viroz[4].jumpAscent, 1);
}

TEST(SpriteTablesAssembly, ReportsACopyOfAFrameThatIsNotThere) {
  // A local copy, so the altered override does not touch the metadata that metadataFor returns to
  // other tests.
  SpriteOptionMetadata metadata = metadataFor({"Korvel", false});
  // Copy sources are checked during assembly. Naming a missing source makes assembleSpriteTables
  // throw a message that quotes both the copying frame and the missing one.
  metadata.overrides["ball"].copyFrom = FrameCopy{"noSuchFrame", false};
  try {
    assembleSpriteTables(metadata);
    FAIL() << "expected an error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "the frame \"ball\" copies \"noSuchFrame\", which is not a frame");
  }
}

TEST(SpriteTablesAssembly, IgnoresOverridesOfFramesTheTableLacks) {
  SpriteOptionMetadata metadata = metadataFor({"Korvel", false});
  // An override for a name that is not in the table is dropped: no frame is created and nothing is
  // thrown.
  metadata.overrides["noSuchFrame"].pivot = FramePivot{1, 1};
  EXPECT_FALSE(assembleSpriteTables(metadata).frames.contains("noSuchFrame"));
}

}  // namespace
}  // namespace twinnel::render
