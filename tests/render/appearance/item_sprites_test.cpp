/*
 * Checks the sprite list that the appearance code picks for one item of each type, including its
 * lit, dimmed, flipped, switched-off, stunned and mirrored variants. Each case supplies a factory
 * for a fresh `LiveItem`, the strings `describe` should report for its appearance, and an optional
 * hook that changes the `AppearanceScene` first. The single parameterised test sets the room's
 * planet, runs the hook, builds the item and compares the descriptions. The small builders above
 * the case list set one field of a config or payload and leave every other field at its default.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appearance_fixtures.h"

namespace twinnel::render {
namespace {

using appearance_fixtures::AppearanceScene;
using appearance_fixtures::describe;
using appearance_fixtures::itemOf;
using appearance_fixtures::monsterOf;
using world::ItemType;
using world::MonsterKind;

// One row of the table; `name` is used both as the generated test name and by `PrintTo`, so each
// must be unique and made only of letters and digits.
struct SpritesCase {
  std::string name;
  // A factory rather than a value, so every run builds its item from scratch after the scene hook
  // has run.
  std::function<world::LiveItem()> item;
  std::vector<std::string> expected;
  // Defaults to doing nothing, which lets most rows omit the fifth field.
  std::function<void(AppearanceScene&)> setUp = [](AppearanceScene&) {};
};

// Makes gtest print the case name in failure messages instead of the struct's raw bytes.
void PrintTo(const SpritesCase& spritesCase, std::ostream* out) { *out << spritesCase.name; }

world::LiveItem blockOf(world::BlockStyle style) {
  world::BlockConfig config;
  config.style = style;
  return itemOf(ItemType::block, config);
}

// `std::get` throws `std::bad_variant_access` unless the payload holds a `MonsterPayload`, so this
// and `stunnedMonster` only take items made by `monsterOf`.
world::LiveItem switchedOffMonster(world::LiveItem item) {
  std::get<world::MonsterPayload>(item.payload).activated = false;
  return item;
}

// A stunned monster's expected names gain `.doughnutted`, unless the scene is a reflection, where
// `.mirrorReflection` is shown instead.
world::LiveItem stunnedMonster(world::LiveItem item) {
  std::get<world::MonsterPayload>(item.payload).busyLickingDoughnutsOffFace = true;
  return item;
}

// The planet is fixed to bookworld, so a crown pickup reads `crown.bookworld` even though the test
// room is on safari.
world::LiveItem pickupOf(world::PickupKind gives) {
  world::PickupConfig config;
  config.gives = gives;
  config.planet = world::Planet::bookworld;
  return itemOf(ItemType::pickup, config);
}

world::LiveItem sceneryPlayerOf(world::SceneryCharacter which) {
  world::SceneryPlayerConfig config;
  config.which = which;
  return itemOf(ItemType::sceneryPlayer, config);
}

// Facing +x is what puts `d0` in the expected Charles frames; `emplace` default-constructs the
// optional `free` member before the item is returned.
world::LiveItem charlesOf(bool activated) {
  world::LiveItem item = itemOf(ItemType::charles, world::CharlesConfig{});
  auto& state = std::get<world::CharlesPayload>(item.payload);
  state.facing = {1, 0, 0};
  state.activated = activated;
  item.free.emplace();
  return item;
}

// A direction of +y shows as `d2` and +x as `d0` in the conveyor rows.
world::LiveItem conveyorOf(const world::Xyz& direction, bool disabled) {
  world::LiveItem item = itemOf(ItemType::conveyor, world::ConveyorConfig{});
  auto& state = std::get<world::ConveyorPayload>(item.payload);
  state.direction = direction;
  state.disabled = disabled;
  return item;
}

// `Config` must be default-constructible; the lambda edits it before `itemOf` takes it, so each
// row names only the field it cares about.
template <typename Config>
world::LiveItem configured(ItemType type, std::function<void(Config&)> edit) {
  Config config;
  edit(config);
  return itemOf(type, config);
}

// Every row that uses this hook except the helicopter bug expects names ending in `~`, the marker
// the row names tie to flipping at an odd quarter.
void atQuarter1(AppearanceScene& scene) { scene.quarterIndex = 1; }

std::vector<SpritesCase> spritesCases() {
  using world::PickupKind;
  // Rows come in pairs where one scene detail differs, such as the tower, dark-block and
  // idle-viroz rows that add a sheet entry so the plain fallback can be compared with the specific
  // art.
  return {
      {"ArtificialBlock", [] { return blockOf(world::BlockStyle::artificial); }, {"block.artificial"}},
      {"BookBlock", [] { return blockOf(world::BlockStyle::book); }, {"book.d0"}},
      {"TowerOfThePlanetWhenTheSheetHasIt", [] { return blockOf(world::BlockStyle::tower); }, {"tower.safari"},
       [](AppearanceScene& scene) { scene.sheet.frames["tower.safari"] = {}; }},
      {"PlainTowerOtherwise", [] { return blockOf(world::BlockStyle::tower); }, {"tower"}},
      {"DarkBlockInADimmedRoom", [] { return blockOf(world::BlockStyle::organic); }, {"block.organic.dark"},
       [](AppearanceScene& scene) {
         // Dimming alone is not enough: the next line must also add the dark frame, or the plain
         // `block.organic` is expected, as the following row shows.
         scene.dimmed = true;
         scene.sheet.frames["block.organic.dark"] = {};
       }},
      {"PlainBlockInADimmedRoomWithoutDarkArt", [] { return blockOf(world::BlockStyle::organic); }, {"block.organic"},
       [](AppearanceScene& scene) { scene.dimmed = true; }},
      {"BlockThatVanishesOnTouch",
       [] {
         world::LiveItem item = blockOf(world::BlockStyle::organic);
         // An empty optional for the second field; only the touch trigger is set.
         item.state.disappearing = world::Disappearing{world::DisappearOn::touch, std::nullopt};
         return item;
       },
       {"block.organic.disappearing"}},
      {"FlippedBlockAtAnOddQuarter", [] { return blockOf(world::BlockStyle::artificial); }, {"block.artificial~"},
       atQuarter1},
      {"DisappearingBarrierAlongY",
       [] {
         return configured<world::BarrierConfig>(ItemType::barrier, [](world::BarrierConfig& config) {
           // Along y the barrier shows as `d2`; the default-constructed `Disappearing` is enough
           // to add the `.disappearing` suffix.
           config.axis = world::BarrierAxis::y;
           config.disappearing = world::Disappearing{};
         });
       },
       {"barrier.d2.disappearing"}},
      {"DeadlyBlockAnimates",
       [] {
         return configured<world::DeadlyBlockConfig>(
             ItemType::deadlyBlock, [](world::DeadlyBlockConfig& config) { config.style = world::DeadlyBlockStyle::toaster; });
       },
       {"anim:toaster"}},
      {"DisabledDeadlyBlockStands",
       [] {
         world::LiveItem item = itemOf(ItemType::deadlyBlock, world::DeadlyBlockConfig{});
         // With the default style left in place, the disabled deadly block is expected to show
         // `volcano.disabled`.
         std::get<world::DeadlyBlockPayload>(item.payload).disabled = true;
         return item;
       },
       {"volcano.disabled"}},
      {"Spikes", [] { return itemOf(ItemType::spikes, world::SpikesConfig{}); }, {"spikes~"}, atQuarter1},
      {"DeadFish", [] { return itemOf(ItemType::moveableDeadly, world::MoveableDeadlyConfig{}); }, {"fish.dead"}},
      {"Sandwich", [] { return itemOf(ItemType::movingPlatform, world::MovingPlatformConfig{}); }, {"sandwich"}},
      {"StepStool", [] { return itemOf(ItemType::pushableBlock, world::PushableBlockConfig{}); }, {"stepStool"}},
      {"HushPuppy", [] { return itemOf(ItemType::hushPuppy, world::HushPuppyConfig{}); }, {"hushPuppy"}},
      {"Ball", [] { return itemOf(ItemType::ball, world::BallConfig{}); }, {"ball"}},
      {"SlidingBook",
       [] {
         // A sliding block of book style is expected as `book.d2`, while a plain book block above
         // is `book.d0`.
         return configured<world::SlidingBlockConfig>(
             ItemType::slidingBlock, [](world::SlidingBlockConfig& config) { config.style = world::SlidingBlockStyle::book; });
       },
       {"book.d2"}},
      {"Puck", [] { return itemOf(ItemType::slidingBlock, world::SlidingBlockConfig{}); }, {"puck~"}, atQuarter1},
      {"PortableDrum",
       [] {
         return configured<world::PortableBlockConfig>(
             ItemType::portableBlock, [](world::PortableBlockConfig& config) { config.style = world::PortableBlockStyle::drum; });
       },
       {"drum"}},
      {"SwitchSetRight",
       [] {
         world::LiveItem item = itemOf(ItemType::switchItem, world::SwitchConfig{});
         std::get<world::SwitchPayload>(item.payload).setting = world::SwitchSetting::right;
         return item;
       },
       {"switch.right"}},
      {"PressedButton",
       [] {
         world::LiveItem item = itemOf(ItemType::button, world::ButtonConfig{});
         std::get<world::ButtonPayload>(item.payload).pressed = true;
         return item;
       },
       {"buttonInGame.pressed"}},
      {"Lift", [] { return itemOf(ItemType::lift, world::LiftConfig{}); }, {"anim:lift~", "lift.static~"}, atQuarter1},
      {"UngatedTeleporter", [] { return itemOf(ItemType::teleporter, world::TeleporterConfig{}); }, {"teleporter"}},
      {"TeleporterGatedOnAnUnsetValue",
       [] {
         // The store holds no value under this key in the fixture scene, so the gated teleporter
         // is expected to look like a plain artificial block.
         return configured<world::PortableTeleporterConfig>(
             ItemType::portableTeleporter,
             [](world::PortableTeleporterConfig& config) { config.activatedOnStoreValue = "planetsLiberated.safari"; });
       },
       {"block.artificial"}},
      {"LampSwitchedOff",
       [] {
         world::LiveItem item = configured<world::LampConfig>(
             ItemType::lamp, [](world::LampConfig& config) { config.direction = world::DirectionXy4::left; });
         // Set after building, so the item starts switched off and facing left, which shows as
         // `d0`.
         std::get<world::LampPayload>(item.payload).activated = false;
         return item;
       },
       {"lamp.off.d0"}},
      {"SceneryCrown",
       [] {
         // The crown's own config planet, not the room's, picks the frame.
         return configured<world::SceneryCrownConfig>(
             ItemType::sceneryCrown, [](world::SceneryCrownConfig& config) { config.planet = world::Planet::egyptus; });
       },
       {"crown.egyptus"}},
      {"CrownPickup", [] { return pickupOf(PickupKind::crown); }, {"crown.bookworld"}},
      {"ShieldPickup", [] { return pickupOf(PickupKind::shield); }, {"whiteRabbit.shield"}},
      {"ExtraLifePickup", [] { return pickupOf(PickupKind::extraLife); }, {"whiteRabbit.extra-life"}},
      {"HooterPickup", [] { return pickupOf(PickupKind::hooter); }, {"hooter~"}, atQuarter1},
      {"ReincarnationFish", [] { return pickupOf(PickupKind::reincarnation); }, {"anim:fish"}},
      {"Charles", [] { return charlesOf(true); }, {"headlessBase", "charles.d0@-12"}},
      {"CharlesSwitchedOff", [] { return charlesOf(false); },
       {"headlessBase.deactivated", "charles.d0.deactivated@-12"}},
      {"Joystick", [] { return itemOf(ItemType::joystick, world::JoystickConfig{}); },
       {"joystick.stick", "joystick.ball"}},
      {"Dalek", [] { return monsterOf(MonsterKind::dalek); }, {"anim:dalek"}},
      {"DalekFlipsWithTheCamera", [] { return monsterOf(MonsterKind::dalek); }, {"anim:dalek~"}, atQuarter1},
      {"HelicopterBugDoesNotFlip", [] { return monsterOf(MonsterKind::helicopterBug); }, {"anim:helicopterBug"},
       atQuarter1},
      {"DalekSwitchedOff", [] { return switchedOffMonster(monsterOf(MonsterKind::dalek)); }, {"dalek.1.deactivated"}},
      {"DalekStunnedByADoughnut", [] { return stunnedMonster(monsterOf(MonsterKind::dalek)); }, {"dalek.1.doughnutted"}},
      {"DarkDalekInADimmedRoom", [] { return monsterOf(MonsterKind::dalek); }, {"anim:dalek.dark"},
       [](AppearanceScene& scene) {
         // All three steps are needed: dimming, the dark animation, and a `safari.dark.floor`
         // frame matching the room planet set in the test body.
         scene.dimmed = true;
         scene.sheet.animations["dalek.dark"] = {};
         scene.sheet.frames["safari.dark.floor"] = {};
       }},
      {"SkiZozoFallsBackToGreenAndPink",
       [] {
         world::LiveItem item = monsterOf(MonsterKind::skiZozo);
         // The style is changed on the item's config, not its payload; the expected result still
         // names the greenAndPink art.
         std::get<world::MonsterConfig>(item.config).style = world::SkiZozoStyle::starsAndStripes;
         return item;
       },
       {"skiZozo.greenAndPink.d0"}},
      {"ElephantZozo", [] { return monsterOf(MonsterKind::elephantZozo); }, {"elephant.d0"}},
      {"Turtle", [] { return monsterOf(MonsterKind::turtle); }, {"anim:turtle.d0"}},
      {"TurtleSwitchedOff", [] { return switchedOffMonster(monsterOf(MonsterKind::turtle)); }, {"turtle.d0.1.deactivated"}},
      {"CybermanOnHisJetpack", [] { return monsterOf(MonsterKind::cyberman); },
       {"anim:bubbles.jetpack", "cyberman.d0@-12"}},
      {"CybermanSwitchedOff", [] { return switchedOffMonster(monsterOf(MonsterKind::cyberman)); },
       {"cyberman.d0.deactivated"}},
      {"ComputerBot", [] { return monsterOf(MonsterKind::computerBot); },
       {"anim:headlessBase.flash", "computerBot.d0@-12"}},
      {"MonkeyFacingAwayAtAnOddQuarter", [] { return monsterOf(MonsterKind::monkey, {0, 1, 0}); },
       {"anim:headlessBase.flash~", "monkey.d6~@-12"}, atQuarter1},
      {"HomingBotScanning", [] { return monsterOf(MonsterKind::homingBot); }, {"anim:headlessBase.scan"}},
      {"HomingBotSwitchedOff", [] { return switchedOffMonster(monsterOf(MonsterKind::homingBot)); },
       {"headlessBase.deactivated"}},
      {"BubbleRobot", [] { return monsterOf(MonsterKind::bubbleRobot); },
       {"headlessBase", "anim:bubbles.blueGreen@-12"}},
      {"EmperorsGuardianNeverDoughnutted", [] { return stunnedMonster(monsterOf(MonsterKind::emperorsGuardian)); },
       {"anim:bubbles.cold.doughnutted", "anim:emperorsGuardian@-12"}},
      {"EmperorSwitchedOff", [] { return switchedOffMonster(monsterOf(MonsterKind::emperor)); },
       {"bubbles.cold.1.deactivated"}},
      {"SceneryZozoStanding", [] { return sceneryPlayerOf(world::SceneryCharacter::zozo); },
       {"zozo.walking.d6.2.sceneryPlayer"}},
      {"SceneryVirozIdleWhenTheSheetHasIt", [] { return sceneryPlayerOf(world::SceneryCharacter::viroz); },
       {"anim:viroz.idle.d6.sceneryPlayer"},
       [](AppearanceScene& scene) { scene.sheet.animations["viroz.idle.d6"] = {}; }},
      {"SceneryTwinnelStacksZozoOverViroz", [] { return sceneryPlayerOf(world::SceneryCharacter::twinnel); },
       {"viroz.walking.d6.2.sceneryPlayer", "zozo.walking.d6.2.sceneryPlayer@-12"}},
      {"Bubbles",
       [] {
         // The style string is appended to the animation name.
         return configured<world::BubblesConfig>(ItemType::bubbles,
                                                 [](world::BubblesConfig& config) { config.style = "taupe"; });
       },
       {"anim:bubbles.bounce.taupe"}},
      {"FiredDoughnut", [] { return itemOf(ItemType::firedDoughnut, world::FiredDoughnutConfig{}); },
       {"anim:bubbles.doughnut"}},
      {"ParticleOfZozo",
       [] { return itemOf(ItemType::particle, world::UntypedConfig{{{"forCharacter", "zozo"}}}); },
       {"anim:particle.zozo.fade"}},
      {"ParticleOfViroz",
       [] { return itemOf(ItemType::particle, world::UntypedConfig{{{"forCharacter", "viroz"}}}); },
       {"anim:particle.viroz.fade"}},
      {"ConveyorAlongY", [] { return conveyorOf({0, 1, 0}, false); }, {"anim:conveyor.d2"}},
      {"DisabledConveyor", [] { return conveyorOf({1, 0, 0}, true); }, {"anim:conveyor.d0.deactivated"}},
      {"Spring", [] { return itemOf(ItemType::spring, world::SpringConfig{}); }, {"anim:spring.bounce"}},
      {"SpikyBallStartsOnItsPhase", [] { return itemOf(ItemType::slidingDeadly, world::SlidingDeadlyConfig{}); },
       {"spikyBall.2"}},
      {"BlockInAMirror", [] { return blockOf(world::BlockStyle::artificial); },
       {"block.artificial.mirrorReflection"}, [](AppearanceScene& scene) { scene.reflection = true; }},
      {"MirrorReflectionBeatsDoughnutted", [] { return stunnedMonster(monsterOf(MonsterKind::dalek)); },
       {"dalek.1.mirrorReflection"}, [](AppearanceScene& scene) { scene.reflection = true; }},
      {"FloorsAreDrawnElsewhere", [] { return itemOf(ItemType::floor, world::FloorConfig{}); }, {}},
  };
}

// Fixture type with no state of its own; the parameter carries everything.
class ItemSprites : public ::testing::TestWithParam<SpritesCase> {};

TEST_P(ItemSprites, ShowsTheExpectedPictures) {
  AppearanceScene scene;
  // Set before the hook so a hook can still change it; rows such as the tower and dark-dalek ones
  // depend on safari being the room planet.
  scene.room.planet = world::Planet::safari;
  GetParam().setUp(scene);
  // The item is built only now, after the hook, and `describe` turns the appearance into the
  // strings compared with the row.
  EXPECT_EQ(describe(scene.appearanceOf(GetParam().item())), GetParam().expected);
}

// The generator returns each row's `name`, which is why names must be valid gtest identifiers and
// distinct.
INSTANTIATE_TEST_SUITE_P(EveryType, ItemSprites, ::testing::ValuesIn(spritesCases()),
                         [](const ::testing::TestParamInfo<SpritesCase>& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace twinnel::render
