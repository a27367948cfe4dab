/*
 * Checks updateAppearance: which sprites an item shows for the camera quarter, a reflection, and
 * the switch, monster, teleporter and joystick states, and when a call reports a rebuild. Some
 * tests use AppearanceScene::appearanceOf, which starts from a fresh AppearanceMemory every time.
 * Others keep one memory and appearance across calls, so that the returned bool shows whether the
 * sprites changed since the previous call. Failures are checked through the message of the world
 * Error that is thrown.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "appearance_fixtures.h"
#include "world/error.h"

namespace twinnel::render {
namespace {

using appearance_fixtures::AppearanceScene;
using appearance_fixtures::describe;
using appearance_fixtures::itemOf;
using appearance_fixtures::monsterOf;
using world::ItemType;

// A lamp whose configuration faces the given direction.
world::LiveItem lampFacing(world::DirectionXy4 direction) {
  world::LampConfig config;
  config.direction = direction;
  return itemOf(ItemType::lamp, config);
}

// Facing +x shows d0 by default; each quarter turn moves the art on, drawn flipped at odd quarters.
TEST(ItemAppearanceArt, FollowsTheCameraRoundTheFourQuarters) {
  const std::vector<std::string> expected = {"lamp.on.d0", "lamp.on.d0~", "lamp.on.d4", "lamp.on.d4~"};
  AppearanceScene scene;
  for (std::size_t quarter = 0; quarter < 4; ++quarter) {
    // Only the quarter changes from round to round; the lamp faces left each time.
    scene.quarterIndex = quarter;
    EXPECT_EQ(describe(scene.appearanceOf(lampFacing(world::DirectionXy4::left))),
              std::vector<std::string>{expected[quarter]})
        << quarter;
  }
}

TEST(ItemAppearanceArt, IsMirroredAcrossTheDiagonalInAReflection) {
  AppearanceScene scene;
  scene.reflection = true;
  // A reflection gives a single mirrorReflection sprite, here d6 at quarter 0.
  EXPECT_EQ(describe(scene.appearanceOf(lampFacing(world::DirectionXy4::left))),
            std::vector<std::string>{"lamp.on.d6.mirrorReflection"});
}

TEST(ItemAppearanceRebuild, HappensOnlyWhenWhatTheSpritesDependOnChanges) {
  AppearanceScene scene;
  world::LiveItem dalek = monsterOf(world::MonsterKind::dalek);
  AppearanceMemory memory;
  ItemAppearance appearance;
  // The first call with a fresh memory always builds.
  EXPECT_TRUE(updateAppearance(dalek, scene.context(), memory, appearance));
  // The same item and view again report nothing to rebuild.
  EXPECT_FALSE(updateAppearance(dalek, scene.context(), memory, appearance));

  dalek.state.box.x += 5;  // moving does not change the picture
  EXPECT_FALSE(updateAppearance(dalek, scene.context(), memory, appearance));

  std::get<world::MonsterPayload>(dalek.payload).activated = false;
  // Deactivating the monster changes its sprites, so this call rebuilds.
  EXPECT_TRUE(updateAppearance(dalek, scene.context(), memory, appearance));
  EXPECT_EQ(describe(appearance), std::vector<std::string>{"dalek.1.deactivated"});

  scene.quarterIndex = 1;
  // A new quarter rebuilds once, and the next call with the same view settles again.
  EXPECT_TRUE(updateAppearance(dalek, scene.context(), memory, appearance));
  EXPECT_FALSE(updateAppearance(dalek, scene.context(), memory, appearance));
}

TEST(ItemAppearanceRebuild, OnceKindsIgnoreTheQuarter) {
  AppearanceScene scene;
  const world::LiveItem bubbles = itemOf(ItemType::bubbles, world::BubblesConfig{});
  AppearanceMemory memory;
  ItemAppearance appearance;
  EXPECT_TRUE(updateAppearance(bubbles, scene.context(), memory, appearance));
  scene.quarterIndex = 2;
  // Changing the quarter does not rebuild bubbles.
  EXPECT_FALSE(updateAppearance(bubbles, scene.context(), memory, appearance));
}

TEST(ItemAppearanceRebuild, FollowsASwitchSetting) {
  AppearanceScene scene;
  world::LiveItem lever = itemOf(ItemType::switchItem, world::SwitchConfig{});
  AppearanceMemory memory;
  ItemAppearance appearance;
  updateAppearance(lever, scene.context(), memory, appearance);
  // A switch with a default configuration shows its left position.
  EXPECT_EQ(describe(appearance), std::vector<std::string>{"switch.left"});
  std::get<world::SwitchPayload>(lever.payload).setting = world::SwitchSetting::right;
  // Changing the setting in the payload alone is enough to rebuild.
  EXPECT_TRUE(updateAppearance(lever, scene.context(), memory, appearance));
  EXPECT_EQ(describe(appearance), std::vector<std::string>{"switch.right"});
}

// Answers only "sound.mute", with true; every other path gives no value. settingsJson supplies the
// text that the error message quotes.
class FixedSettings : public SettingsLookup {
 public:
  std::optional<bool> boolSetting(std::string_view path) const override {
    if (path == "sound.mute") return true;
    return std::nullopt;
  }
  std::string settingsJson() const override { return R"({"sound":{"mute":true}})"; }
};

world::LiveItem inStoreSwitch(const std::string& path) {
  world::SwitchConfig config;
  config.type = world::SwitchType::inStore;
  config.path = path;
  return itemOf(ItemType::switchItem, config);
}

TEST(ItemAppearanceInStoreSwitch, ShowsTheUserSetting) {
  const FixedSettings settings;
  AppearanceScene scene;
  scene.settings = &settings;
  // An in-store switch whose setting reads true shows its right position.
  EXPECT_EQ(describe(scene.appearanceOf(inStoreSwitch("sound.mute"))), std::vector<std::string>{"switch.right"});
}

TEST(ItemAppearanceInStoreSwitch, FailsOnAnUnreadablePath) {
  const FixedSettings settings;
  AppearanceScene scene;
  scene.settings = &settings;
  try {
    scene.appearanceOf(inStoreSwitch("display.nothing"));
    FAIL() << "expected an error";
  } catch (const Error& error) {
    // The message names the path and then quotes the whole settings JSON.
    EXPECT_EQ(error.message(),
              "Error getting switch setting from store for switch with path \"display.nothing\" "
              R"({"sound":{"mute":true}})");
  }
}

TEST(ItemAppearanceMonster, FailsForAMonsterWithoutAMonsterConfiguration) {
  AppearanceScene scene;
  // A monster built with an untyped configuration, not a MonsterConfig, fails with its
  // configuration written as JSON.
  const world::LiveItem odd = itemOf(ItemType::monster, world::UntypedConfig{{{"which", "gremlin"}}});
  try {
    scene.appearanceOf(odd);
    FAIL() << "expected an error";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), R"(unexpected monster {"which":"gremlin"})");
  }
}

TEST(ItemAppearanceMonster, BobsEveryFrameWhileOn) {
  AppearanceScene scene;
  scene.room.roomTime = 300;
  world::LiveItem bug = monsterOf(world::MonsterKind::helicopterBug);
  // The hash scales how far the bug bobs.
  bug.hash = 0.25;
  AppearanceMemory memory;
  ItemAppearance appearance;
  updateAppearance(bug, scene.context(), memory, appearance);
  // The offset is sin((roomTime + 5000) / 50) × hash: sin(5300 / 50) × 0.25 = sin(106) × 0.25.
  EXPECT_DOUBLE_EQ(appearance.frame.wholeOffset.y, std::sin((300 + 5000) / 50.0) * 0.25);

  world::LiveItem cyberman = monsterOf(world::MonsterKind::cyberman);
  AppearanceMemory cybermanMemory;
  updateAppearance(cyberman, scene.context(), cybermanMemory, appearance);
  scene.room.roomTime = 400;
  // The frame changes without a sprite rebuild, so the call returns false yet still updates the
  // frame.
  EXPECT_FALSE(updateAppearance(cyberman, scene.context(), cybermanMemory, appearance));
  ASSERT_TRUE(appearance.frame.upperY);
  // The cyberman's upper part sits at -12 + sin(roomTime / 200) = -12 + sin(2).
  EXPECT_DOUBLE_EQ(*appearance.frame.upperY, -12 + std::sin(400 / 200.0));

  std::get<world::MonsterPayload>(cyberman.payload).activated = false;
  updateAppearance(cyberman, scene.context(), cybermanMemory, appearance);
  // Once the cyberman is deactivated, it has no separate upper part.
  EXPECT_FALSE(appearance.frame.upperY);
}

TEST(ItemAppearanceTeleporter, FlashesWhileACharacterStandsOnIt) {
  AppearanceScene scene;
  // Zozo is stored in the room, so the teleporter can hold a handle to it.
  const world::ItemHandle zozo = scene.room.store(itemOf(ItemType::zozo));
  world::LiveItem teleporter = itemOf(ItemType::teleporter, world::TeleporterConfig{});
  AppearanceMemory memory;
  ItemAppearance appearance;
  updateAppearance(teleporter, scene.context(), memory, appearance);
  teleporter.state.stoodOnBy.push_back(zozo);
  // Someone standing on the teleporter changes its sprites, so this call rebuilds.
  EXPECT_TRUE(updateAppearance(teleporter, scene.context(), memory, appearance));
  EXPECT_EQ(describe(appearance), std::vector<std::string>{"anim:teleporter.flashing"});
}

TEST(ItemAppearanceTeleporter, WorksOnceItsGateIsOpen) {
  world::GameInPlay game;
  // Marking Safari as liberated opens the teleporter's gate through its activatedOnStoreValue
  // path.
  game.planetsLiberated[world::Planet::safari] = true;
  AppearanceScene scene;
  scene.gameInPlay = &game;
  world::TeleporterConfig config;
  config.activatedOnStoreValue = "planetsLiberated.safari";
  EXPECT_EQ(describe(scene.appearanceOf(itemOf(ItemType::teleporter, config))),
            std::vector<std::string>{"teleporter"});
}

TEST(ItemAppearanceJoystick, ShowsThePushInTheInstantItSteers) {
  AppearanceScene scene;
  scene.room.roomTime = 120;
  world::LiveItem charles = itemOf(ItemType::charles, world::CharlesConfig{});
  charles.free.emplace();
  // Charles was steered by joystick at the current room time, 120.
  charles.free->controlledWithJoystickAtRoomTime = 120;
  scene.room.store(std::move(charles));
  world::LiveItem joystick = itemOf(ItemType::joystick, world::JoystickConfig{});
  // The last push was toward -y.
  std::get<world::ConfigCopyPayload>(joystick.payload).lastPushDirection = world::Xyz{0, -1, 0};
  const ItemAppearance pushed = scene.appearanceOf(joystick);
  // While steering, the ball shows as active and raised by 1.
  ASSERT_EQ(describe(pushed), (std::vector<std::string>{"joystick.stick", "joystick.ball.active@1"}));
  // The ball is also shifted one pixel along x.
  EXPECT_EQ(pushed.sprites[1].x, -1);

  // Ten milliseconds later no steering is under way, so the ball is drawn at rest.
  scene.room.roomTime = 130;
  EXPECT_EQ(describe(scene.appearanceOf(joystick)), (std::vector<std::string>{"joystick.stick", "joystick.ball"}));
}

}  // namespace
}  // namespace twinnel::render
