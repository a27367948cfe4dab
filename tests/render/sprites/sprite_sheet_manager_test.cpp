/*
 * Checks the lifecycle of SpriteSheetManager. loadImage reads an option's picture through
 * SpriteImageFiles and uploads it to the texture store, and options sharing a picture share one
 * upload. rebuild(RoomLook) then makes the room sheet and the shadow sheet, either reusing the
 * loaded texture or having an optional SheetRecolourer draw a new one. needsRebuild tells the
 * caller when the look has changed, and contextLost drops only the room sheet. Accessors used out
 * of order throw an Error whose message names the step still missing. The fakes count reads,
 * uploads and draws, so the tests can show that nothing is repeated.
 */
#include "render/sprites/sprite_sheet_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "render/image/image_fixtures.h"
#include "render/scene/fake_texture_store.h"
#include "render/sprites/option_sprite_tables.h"
#include "world/error.h"

namespace twinnel::render {
namespace {

const SpriteOption kManagedKorvel{"Korvel", false};
// The same picture name as kManagedKorvel, differing only in the uncolourised flag, so it needs no
// second read.
const SpriteOption kManagedSpeccy{"Korvel", true};
const SpriteOption kManagedMirel{"Mirel", false};
// Bound to the Korvel option; cyanRoomFor swaps the option and keeps the planet and colour.
const RoomLook kCyanRoom{kManagedKorvel, world::Planet::moonbase, {world::Hue::cyan, world::Shade::dimmed}};

RoomLook cyanRoomFor(const SpriteOption& option) { return {option, kCyanRoom.planet, kCyanRoom.colour}; }

const SpriteFrame& korvelShadowFrame() {
  return spriteTablesFor(metadataFor(kManagedKorvel)).frames.at("shadow.smallRound");
}

// A blank sheet with one pixel of shadow art: red of a fifth, opaque.
const image_fixtures::Bytes& sheetPng() {
  // Built once, by a lambda run immediately, and then shared. The single pixel sits at the shadow
  // frame's top-left corner on an otherwise blank 1024 by 1024 sheet.
  static const image_fixtures::Bytes bytes = [] {
    RgbaImage sheet(1024, 1024);
    sheet.set(korvelShadowFrame().x, korvelShadowFrame().y, {51, 0, 0, 255});
    return image_fixtures::encodePng(sheet);
  }();
  return bytes;
}

class FakeSpriteImageFiles final : public SpriteImageFiles {
 public:
  SpriteImageFile fileFor(std::string_view optionName) override {
    // Every request is logged, so tests can tell how many times each picture was read.
    reads.emplace_back(optionName);
    const std::string address = "/assets/" + std::string(optionName);
    // Three bytes are not a valid PNG, so loading that option fails while decoding. The address is
    // still the usual one, so the error can name it.
    if (optionName == unreadableOption) return {address, {1, 2, 3}, "image/png", std::nullopt};
    return {address, sheetPng(), "image/png", std::nullopt};
  }

  std::vector<std::string> reads;
  std::string unreadableOption;
};

class SpriteSheetManagerTest : public ::testing::Test {
 protected:
  // A fresh pair of fakes for each test, handed to the manager by reference.
  FakeSpriteImageFiles files;
  FakeTextureStore textures;
};

// name labels the generated test, ask runs the calls that should be refused, and message is the
// exact text expected.
struct UnavailableSheet {
  std::string_view name;
  std::function<void(SpriteSheetManager&)> ask;
  std::string_view message;
};

class SpriteSheetManagerRefusal : public SpriteSheetManagerTest,
                                  public ::testing::WithParamInterface<UnavailableSheet> {};

TEST_P(SpriteSheetManagerRefusal, SaysWhatHasNotHappenedYet) {
  SpriteSheetManager manager(files, textures);
  try {
    GetParam().ask(manager);
    FAIL() << "answered";
  } catch (const Error& error) {
    // message() holds the text of the outermost error alone, compared in full.
    EXPECT_EQ(error.message(), GetParam().message);
  }
}

// The same refusal comes after context loss and after loading another option, so both of these
// throw the room sheet away.
constexpr std::string_view kNotRebuilt = "spritesheetForCurrentRoom not available — rebuild() not yet called";

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, SpriteSheetManagerRefusal,
    ::testing::Values(
        UnavailableSheet{"originalBeforeLoading", [](SpriteSheetManager& m) { (void)m.originalSpritesheet(); },
                         "originalSpritesheet not available — loadImage() not yet completed"},
        UnavailableSheet{"roomSheetBeforeRebuild",
                         [](SpriteSheetManager& m) {
                           m.loadImage(kManagedKorvel);
                           (void)m.spritesheetForCurrentRoom();
                         },
                         kNotRebuilt},
        UnavailableSheet{"shadowSheetBeforeRebuild",
                         [](SpriteSheetManager& m) {
                           m.loadImage(kManagedKorvel);
                           (void)m.shadowSpritesheet();
                         },
                         kNotRebuilt},
        UnavailableSheet{"roomSheetAfterContextLoss",
                         [](SpriteSheetManager& m) {
                           m.loadImage(kManagedKorvel);
                           m.rebuild(kCyanRoom);
                           m.contextLost();
                           (void)m.spritesheetForCurrentRoom();
                         },
                         kNotRebuilt},
        UnavailableSheet{"roomSheetAfterAnotherOptionLoaded",
                         [](SpriteSheetManager& m) {
                           m.loadImage(kManagedKorvel);
                           m.rebuild(kCyanRoom);
                           // Loading a different option invalidates the room sheet built for the
                           // previous one.
                           m.loadImage(kManagedMirel);
                           (void)m.spritesheetForCurrentRoom();
                         },
                         kNotRebuilt},
        UnavailableSheet{"rebuildBeforeLoading", [](SpriteSheetManager& m) { m.rebuild(kCyanRoom); },
                         "rebuild() requires loadImage() to have built the original sheet for \"Korvel\" first"},
        UnavailableSheet{"rebuildForAnotherOption",
                         [](SpriteSheetManager& m) {
                           m.loadImage(kManagedKorvel);
                           // Korvel is loaded but the room asks for Mirel, so the refusal names
                           // the option the room wants.
                           m.rebuild(cyanRoomFor(kManagedMirel));
                         },
                         "rebuild() requires loadImage() to have built the original sheet for \"Mirel\" first"}),
    [](const ::testing::TestParamInfo<UnavailableSheet>& testCase) { return std::string(testCase.param.name); });

TEST_F(SpriteSheetManagerTest, LoadsAPictureOnceAndDrawsRoomsWithItAsLoadedWithoutARecolourer) {
  SpriteSheetManager manager(files, textures);
  // The repeated call and the Speccy call neither read nor upload again, as the checks below
  // confirm.
  manager.loadImage(kManagedKorvel);
  manager.loadImage(kManagedKorvel);
  manager.loadImage(kManagedSpeccy);  // the same picture
  EXPECT_EQ(files.reads, (std::vector<std::string>{"Korvel"}));
  EXPECT_EQ(textures.uploads, 1);
  // No rebuild has happened yet, so the first room always needs one.
  EXPECT_TRUE(manager.needsRebuild(cyanRoomFor(kManagedSpeccy)));

  manager.rebuild(cyanRoomFor(kManagedSpeccy));
  const LoadedSheet& original = manager.originalSpritesheet();
  // Even after a rebuild for Speccy, the original sheet holds the coloured Korvel tables, the same
  // instance spriteTablesFor returns.
  EXPECT_EQ(&original.tables(), &spriteTablesFor(metadataFor(kManagedKorvel)));
  EXPECT_EQ(original.texture().width, 1024);
  // Without a recolourer, the room and shadow sheets reuse the loaded texture itself, and nothing
  // more is uploaded.
  EXPECT_EQ(manager.spritesheetForCurrentRoom().texture(), original.texture());
  // Variants are named, showing their base pictures.
  EXPECT_EQ(manager.spritesheetForCurrentRoom().frame("bag.deactivated")->x, original.frame("bag")->x);
  EXPECT_EQ(manager.shadowSpritesheet().texture(), original.texture());
  EXPECT_FALSE(manager.needsRebuild(cyanRoomFor(kManagedSpeccy)));
  EXPECT_EQ(textures.uploads, 1);
}

TEST_F(SpriteSheetManagerTest, LoadingAnotherOptionReplacesThePicture) {
  SpriteSheetManager manager(files, textures);
  manager.loadImage(kManagedKorvel);
  manager.loadImage(kManagedMirel);
  EXPECT_EQ(files.reads, (std::vector<std::string>{"Korvel", "Mirel"}));
  // After the switch the store holds only the current texture, so the Korvel upload was released.
  EXPECT_EQ(textures.held, (std::set<std::uint32_t>{manager.originalSpritesheet().texture().id}));
  EXPECT_EQ(&manager.originalSpritesheet().tables(), &spriteTablesFor(metadataFor(kManagedMirel)));
}

TEST_F(SpriteSheetManagerTest, AFailedLoadNamesTheAddressKeepsTheCauseAndKeepsTheSheetsHeld) {
  files.unreadableOption = "Mirel";
  SpriteSheetManager manager(files, textures);
  manager.loadImage(kManagedKorvel);
  manager.rebuild(kCyanRoom);
  const TextureRef korvelTexture = manager.originalSpritesheet().texture();
  try {
    manager.loadImage(kManagedMirel);
    FAIL() << "loaded";
  } catch (const Error& error) {
    // The first link names the address of the failed file and at least one cause follows it.
    const std::vector<std::string> chain = errorChain(error);
    ASSERT_GE(chain.size(), 2u);
    EXPECT_EQ(chain[0], "failed to load spritesheet from /assets/Mirel");
  }
  // A failed load keeps the previous original and room sheets in place.
  EXPECT_EQ(manager.originalSpritesheet().texture(), korvelTexture);
  EXPECT_EQ(manager.spritesheetForCurrentRoom().texture(), korvelTexture);
}

TEST_F(SpriteSheetManagerTest, LosingTheContextDropsOnlyTheRoomSheet) {
  SpriteSheetManager manager(files, textures);
  manager.loadImage(kManagedKorvel);
  manager.rebuild(kCyanRoom);
  const TextureRef loaded = manager.originalSpritesheet().texture();
  // The loaded texture survives the loss and is reused by the next rebuild, with no new read or
  // upload.
  manager.contextLost();
  EXPECT_TRUE(manager.needsRebuild(kCyanRoom));
  EXPECT_EQ(manager.originalSpritesheet().texture(), loaded);
  manager.rebuild(kCyanRoom);
  EXPECT_EQ(manager.spritesheetForCurrentRoom().texture(), loaded);
  EXPECT_EQ(files.reads.size(), 1u);
  EXPECT_EQ(textures.uploads, 1);
}

class FakeRecolourer final : public SheetRecolourer {
 public:
  // Returns ids above 1000 in sequence, the first being 1001, so the tests can tell drawn textures
  // from uploaded ones. It records which texture each drawing started from and how many groups the
  // plan had.
  TextureRef draw(const TextureRef& loaded, const RoomSheetPlan& plan) override {
    drawnFrom.push_back(loaded);
    groups.push_back(plan.groups.size());
    return {++lastId + 1000, plan.width, plan.height};
  }
  void contextLost() override { ++losses; }

  std::vector<TextureRef> drawnFrom;
  std::vector<std::size_t> groups;
  std::uint32_t lastId = 0;
  int losses = 0;
};

TEST_F(SpriteSheetManagerTest, ARecolourerDrawsEachRoomSheetFromTheLoadedTextureAsPlanned) {
  FakeRecolourer recolourer;
  SpriteSheetManager manager(files, textures, &recolourer);
  manager.loadImage(kManagedKorvel);
  // The uncolourised room is drawn first, the coloured one second, so groups[0] and groups[1] hold
  // two-tone and coloured counts.
  manager.rebuild(cyanRoomFor(kManagedSpeccy));
  const TextureRef loaded = manager.originalSpritesheet().texture();
  EXPECT_EQ(manager.spritesheetForCurrentRoom().texture().id, 1001u);
  manager.rebuild(kCyanRoom);
  EXPECT_EQ(manager.spritesheetForCurrentRoom().texture().id, 1002u);
  // Both drawings start from the single loaded texture, not from the previous room sheet.
  EXPECT_EQ(recolourer.drawnFrom, (std::vector<TextureRef>{loaded, loaded}));
  // The coloured art has more groups than the two-tone one, whose variants are mostly not made.
  EXPECT_GT(recolourer.groups[1], recolourer.groups[0]);
  // The room sheet names its pictures where the plan packed them.
  const std::optional<TextureFrame> reflected = manager.spritesheetForCurrentRoom().frame("bag.mirrorReflection");
  const std::optional<TextureFrame> bag = manager.spritesheetForCurrentRoom().frame("bag");
  ASSERT_TRUE(reflected && bag);
  // The mirror reflection has its own place on the drawn sheet, unlike on the plain loaded sheet,
  // where variants share the base rectangle.
  EXPECT_FALSE(reflected->x == bag->x && reflected->y == bag->y);

  manager.contextLost();
  // Context loss reaches the recolourer once. The store still holds only the loaded texture, since
  // the drawn textures came from the recolourer and not from the store.
  EXPECT_EQ(recolourer.losses, 1);
  EXPECT_TRUE(manager.needsRebuild(kCyanRoom));
  EXPECT_EQ(textures.held, (std::set<std::uint32_t>{loaded.id}));
}

// One step of play as the game view meets it: the option chosen and the room shown, for a few
// frames, and how many times the room sheet should have been drawn by the end of the step.
struct PlayStep {
  std::string_view what;
  SpriteOption option;
  RoomLook room;
  // The running total of draws expected once the step's frames have run, counted from the start of
  // play.
  int drawsAfter = 0;
};

const RoomLook kYellowJail{kManagedKorvel, world::Planet::jail, {world::Hue::yellow, world::Shade::basic}};
// Same planet and hue as kYellowJail, a different shade; kYellowMarket changes the planet instead.
const RoomLook kYellowDimmedJail{kManagedKorvel, world::Planet::jail, {world::Hue::yellow, world::Shade::dimmed}};
const RoomLook kYellowMarket{kManagedKorvel, world::Planet::market, {world::Hue::yellow, world::Shade::basic}};

RoomLook withOption(RoomLook look, const SpriteOption& option) {
  look.option = option;
  return look;
}

TEST_F(SpriteSheetManagerTest, EachChangeOfRoomOrOptionDrawsTheRoomSheetOnce) {
  // Draws climb by one at each change of shade, planet, option or picture. The Speccy step still
  // draws, although its picture is already loaded, and the same look on a later step costs
  // nothing.
  const std::vector<PlayStep> play{
      {"the first room", kManagedKorvel, kYellowJail, 1},
      {"its next frames", kManagedKorvel, kYellowJail, 1},
      {"a room of another shade", kManagedKorvel, kYellowDimmedJail, 2},
      {"a room of another planet", kManagedKorvel, kYellowMarket, 3},
      {"a room of the same look", kManagedKorvel, kYellowMarket, 3},
      {"the two-tone option, of the same picture", kManagedSpeccy, withOption(kYellowMarket, kManagedSpeccy), 4},
      {"another picture", kManagedMirel, withOption(kYellowMarket, kManagedMirel), 5},
      {"back to the first option", kManagedKorvel, kYellowMarket, 6},
  };
  FakeRecolourer recolourer;
  SpriteSheetManager manager(files, textures, &recolourer);
  for (const PlayStep& step : play) {
    // Three frames per step copy the game view's loop, which calls loadImage and needsRebuild
    // every frame. Only the first frame of a changed step should lead to a draw.
    for (int frame = 0; frame < 3; ++frame) {
      manager.loadImage(step.option);
      if (manager.needsRebuild(step.room)) manager.rebuild(step.room);
    }
    EXPECT_EQ(static_cast<int>(recolourer.drawnFrom.size()), step.drawsAfter) << step.what;
  }
}

}  // namespace
}  // namespace twinnel::render
