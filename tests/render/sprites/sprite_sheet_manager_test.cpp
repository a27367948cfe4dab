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
const SpriteOption kManagedSpeccy{"Korvel", true};
const SpriteOption kManagedMirel{"Mirel", false};
const world::RoomColor kCyanRoom{world::Hue::cyan, world::Shade::dimmed};

const SpriteFrame& korvelShadowFrame() {
  return spriteTablesFor(metadataFor(kManagedKorvel)).frames.at("shadow.smallRound");
}

// A blank sheet with one pixel of shadow art: red of a fifth, opaque.
const image_fixtures::Bytes& sheetPng() {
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
    reads.emplace_back(optionName);
    const std::string address = "/assets/" + std::string(optionName);
    if (optionName == unreadableOption) return {address, {1, 2, 3}, "image/png"};
    return {address, sheetPng(), "image/png"};
  }

  std::vector<std::string> reads;
  std::string unreadableOption;
};

class SpriteSheetManagerTest : public ::testing::Test {
 protected:
  FakeSpriteImageFiles files;
  FakeTextureStore textures;
};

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
    EXPECT_EQ(error.message(), GetParam().message);
  }
}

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
                           m.rebuild(kManagedKorvel, kCyanRoom);
                           m.contextLost();
                           (void)m.spritesheetForCurrentRoom();
                         },
                         kNotRebuilt},
        UnavailableSheet{"roomSheetAfterAnotherOptionLoaded",
                         [](SpriteSheetManager& m) {
                           m.loadImage(kManagedKorvel);
                           m.rebuild(kManagedKorvel, kCyanRoom);
                           m.loadImage(kManagedMirel);
                           (void)m.spritesheetForCurrentRoom();
                         },
                         kNotRebuilt},
        UnavailableSheet{"rebuildBeforeLoading", [](SpriteSheetManager& m) { m.rebuild(kManagedKorvel, kCyanRoom); },
                         "rebuild() requires loadImage() to have built the original sheet for \"Korvel\" first"},
        UnavailableSheet{"rebuildForAnotherOption",
                         [](SpriteSheetManager& m) {
                           m.loadImage(kManagedKorvel);
                           m.rebuild(kManagedMirel, kCyanRoom);
                         },
                         "rebuild() requires loadImage() to have built the original sheet for \"Mirel\" first"}),
    [](const ::testing::TestParamInfo<UnavailableSheet>& testCase) { return std::string(testCase.param.name); });

TEST_F(SpriteSheetManagerTest, LoadsAPictureOnceAndDrawsRoomsWithItAsLoaded) {
  SpriteSheetManager manager(files, textures);
  manager.loadImage(kManagedKorvel);
  manager.loadImage(kManagedKorvel);
  manager.loadImage(kManagedSpeccy);  // the same picture
  EXPECT_EQ(files.reads, (std::vector<std::string>{"Korvel"}));
  EXPECT_EQ(textures.uploads, 1);
  EXPECT_TRUE(manager.needsRebuild());

  manager.rebuild(kManagedSpeccy, kCyanRoom);
  const LoadedSheet& original = manager.originalSpritesheet();
  EXPECT_EQ(&original.tables(), &spriteTablesFor(metadataFor(kManagedKorvel)));
  EXPECT_EQ(original.texture().width, 1024);
  EXPECT_EQ(manager.spritesheetForCurrentRoom().texture(), original.texture());
  EXPECT_EQ(&manager.spritesheetForCurrentRoom().tables(), &original.tables());
  EXPECT_EQ(manager.shadowSpritesheet().texture(), original.texture());
  EXPECT_FALSE(manager.needsRebuild());
  EXPECT_EQ(textures.uploads, 1);
}

TEST_F(SpriteSheetManagerTest, LoadingAnotherOptionReplacesThePicture) {
  SpriteSheetManager manager(files, textures);
  manager.loadImage(kManagedKorvel);
  manager.loadImage(kManagedMirel);
  EXPECT_EQ(files.reads, (std::vector<std::string>{"Korvel", "Mirel"}));
  EXPECT_EQ(textures.held, (std::set<std::uint32_t>{manager.originalSpritesheet().texture().id}));
  EXPECT_EQ(&manager.originalSpritesheet().tables(), &spriteTablesFor(metadataFor(kManagedMirel)));
}

TEST_F(SpriteSheetManagerTest, AFailedLoadNamesTheAddressKeepsTheCauseAndKeepsTheSheetsHeld) {
  files.unreadableOption = "Mirel";
  SpriteSheetManager manager(files, textures);
  manager.loadImage(kManagedKorvel);
  manager.rebuild(kManagedKorvel, kCyanRoom);
  const TextureRef korvelTexture = manager.originalSpritesheet().texture();
  try {
    manager.loadImage(kManagedMirel);
    FAIL() << "loaded";
  } catch (const Error& error) {
    const std::vector<std::string> chain = errorChain(error);
    ASSERT_GE(chain.size(), 2u);
    EXPECT_EQ(chain[0], "failed to load spritesheet from /assets/Mirel");
  }
  EXPECT_EQ(manager.originalSpritesheet().texture(), korvelTexture);
  EXPECT_EQ(manager.spritesheetForCurrentRoom().texture(), korvelTexture);
}

TEST_F(SpriteSheetManagerTest, LosingTheContextDropsOnlyTheRoomSheet) {
  SpriteSheetManager manager(files, textures);
  manager.loadImage(kManagedKorvel);
  manager.rebuild(kManagedKorvel, kCyanRoom);
  const TextureRef loaded = manager.originalSpritesheet().texture();
  manager.contextLost();
  EXPECT_TRUE(manager.needsRebuild());
  EXPECT_EQ(manager.originalSpritesheet().texture(), loaded);
  manager.rebuild(kManagedKorvel, kCyanRoom);
  EXPECT_EQ(manager.spritesheetForCurrentRoom().texture(), loaded);
  EXPECT_EQ(files.reads.size(), 1u);
  EXPECT_EQ(textures.uploads, 1);
}

TEST_F(SpriteSheetManagerTest, ADerivationMakesEachRoomSheetFromThePreparedPicture) {
  std::vector<Rgba> shadowPixels;
  std::vector<SpriteOption> options;
  const auto recolour = [&](const RgbaImage& loaded, const SpriteOption& option, const world::RoomColor& colour) {
    shadowPixels.push_back(loaded.at(korvelShadowFrame().x, korvelShadowFrame().y));
    options.push_back(option);
    EXPECT_EQ(colour.hue, world::Hue::cyan);
    return RgbaImage(4, 4);
  };
  {
    SpriteSheetManager manager(files, textures, recolour);
    manager.loadImage(kManagedKorvel);
    manager.rebuild(kManagedSpeccy, kCyanRoom);
    const TextureRef firstRoom = manager.spritesheetForCurrentRoom().texture();
    EXPECT_EQ(firstRoom.width, 4);
    EXPECT_EQ(textures.held.size(), 2u);

    manager.rebuild(kManagedKorvel, kCyanRoom);
    EXPECT_NE(manager.spritesheetForCurrentRoom().texture(), firstRoom);
    EXPECT_EQ(textures.held.size(), 2u);  // the first room's sheet went
    manager.contextLost();
    EXPECT_EQ(textures.held, (std::set<std::uint32_t>{manager.originalSpritesheet().texture().id}));
    manager.rebuild(kManagedKorvel, kCyanRoom);
  }
  EXPECT_TRUE(textures.held.empty());
  // Shadow art arrives converted: black, as opaque as it was not red.
  EXPECT_EQ(shadowPixels, (std::vector<Rgba>(3, Rgba{0, 0, 0, 204})));
  EXPECT_EQ(options, (std::vector<SpriteOption>{kManagedSpeccy, kManagedKorvel, kManagedKorvel}));
}

}  // namespace
}  // namespace twinnel::render
