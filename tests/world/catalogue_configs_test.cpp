/*
 * Checks that configFromJson reads each item type's config into its own alternative of the
 * ItemConfig variant, and that toJson writes it back. Every type is given twice, once with only
 * its required fields and once with all of them. The minimal form must come back unchanged, so
 * defaults filled in on reading are not written. The full form must come back to the same dumped
 * text. Further tests read single fields to pin each type's defaults, the untyped form kept for
 * program-made types, and how switch modifications pick the items they act on.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "world/catalogue/config_json.h"

namespace twinnel::world {
namespace {

using nlohmann::json;

// Shorthand for the tests below, which start from JSON text rather than a parsed value.
ItemConfig readConfig(ItemType type, std::string_view config) { return configFromJson(type, json::parse(config)); }

template <typename Config>
Config readTyped(ItemType type, std::string_view config) {
  // std::get throws std::bad_variant_access when configFromJson picked a different alternative,
  // which fails the calling test.
  return std::get<Config>(readConfig(type, config));
}

// Each type with the least it can be described by and with every field it has.
struct ConfigCase {
  // An item type name as parseName<ItemType> reads it; it also names the generated test.
  std::string_view type;
  // Only the fields that have no default.
  std::string_view minimal;
  // Every field, with keys in sorted order as nlohmann::json's default object writes them, since
  // the dumped text is compared.
  std::string_view full;
};

class ConfigRoundTripTest : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigRoundTripTest, MinimalConfigWritesBackWithoutItsDefaults) {
  const ItemType type = *parseName<ItemType>(GetParam().type);
  const json minimal = json::parse(GetParam().minimal);
  // Compared as JSON values. For example, a lamp read from {"direction":"left"} gains activated
  // true on reading but must not write it back.
  EXPECT_EQ(toJson(configFromJson(type, minimal)), minimal);
}

TEST_P(ConfigRoundTripTest, FullConfigWritesBackExactly) {
  const ItemType type = *parseName<ItemType>(GetParam().type);
  const json full = json::parse(GetParam().full);
  // Comparing dumped text rather than values also catches a number changing kind, such as 2
  // written back as 2.0, which JSON equality treats as equal.
  EXPECT_EQ(toJson(configFromJson(type, full)).dump(), full.dump());
}

TEST_P(ConfigRoundTripTest, ReadsIntoTheRecordOfItsType) {
  const ItemType type = *parseName<ItemType>(GetParam().type);
  const ItemConfig config = configFromJson(type, json::parse(GetParam().full));
  // Each described type must land in a typed record whose kItemType is the type it was read as;
  // UntypedConfig is left for program-made types.
  std::visit(
      [type](const auto& typed) {
        using Config = std::decay_t<decltype(typed)>;
        if constexpr (std::is_same_v<Config, UntypedConfig>) {
          ADD_FAILURE() << "a description type read as untyped";
        } else {
          EXPECT_EQ(Config::kItemType, type);
        }
      },
      config);
}

// Each case's test name is the type's own name, so a failure shows which type broke.
INSTANTIATE_TEST_SUITE_P(
    EveryDescriptionType, ConfigRoundTripTest,
    ::testing::Values(
        ConfigCase{"wall", R"({"direction":"right"})", R"({"direction":"away","tiles":["plain","armour","shield"]})"},
        ConfigCase{"floor", R"({"floorType":"none"})",
                   R"({"floorType":"standable","scenery":"ruradorari","times":{"x":2,"y":8}})"},
        ConfigCase{"door", R"({"direction":"towards","toRoom":"ruradorari13"})",
                   R"({"direction":"left","meta":{"toSubRoom":"middle"},"toDoor":"d1","toRoom":"$$final"})"},
        ConfigCase{"block", R"({"style":"organic"})",
                   R"({"disappearing":{"byType":["zozo","twinnel"],"on":"stand"},"style":"tower","times":{"z":3}})"},
        ConfigCase{"deadlyBlock", R"({"style":"volcano"})", R"({"disabled":true,"style":"toaster","times":{"x":4}})"},
        ConfigCase{"barrier", R"({"axis":"y"})", R"({"axis":"x","disappearing":{"on":"touch"},"times":{"x":3}})"},
        ConfigCase{"monster", R"({"activated":"on","movement":"back-forth","which":"dalek"})",
                   R"({"activated":"after-player-near","movement":"patrol-randomly-xy4-and-reverse",)"
                   R"("startDirection":"left","style":"starsAndStripes","which":"skiZozo"})"},
        ConfigCase{"pickup", R"({"gives":"shield"})",
                   R"({"gives":"scroll","markdown":["# Title","text"],"source":"inline"})"},
        ConfigCase{"portableBlock", R"({"style":"drum"})", R"({"style":"sticks"})"},
        ConfigCase{"hushPuppy", R"({})", R"({"times":{"x":2,"y":3}})"},
        ConfigCase{"teleporter", R"({})",
                   R"({"activatedOnStoreValue":"planetsLiberated.safari","times":{"x":2},"toItemId":"t1",)"
                   R"("toPosition":{"x":1,"y":2.5,"z":0},"toRoom":"safari12"})"},
        ConfigCase{"conveyor", R"({"direction":"away"})",
                   R"({"direction":"left","disappearing":{"on":"stand"},"times":{"y":5}})"},
        ConfigCase{"lift", R"({"bottom":0,"top":3})", R"({"bottom":1.5,"top":7})"},
        ConfigCase{"joystick", R"({})", R"({"controls":["ch","ch1"]})"},
        ConfigCase{"slidingBlock", R"({"style":"puck"})", R"({"style":"book"})"},
        ConfigCase{"pushableBlock", R"({})", R"({})"},
        ConfigCase{"sceneryPlayer", R"({"which":"viroz"})", R"({"startDirection":"awayRight","which":"twinnel"})"},
        ConfigCase{"spikes", R"({})", R"({"times":{"x":3,"y":2}})"},
        ConfigCase{"spring", R"({})", R"({})"},
        ConfigCase{"ball", R"({})", R"({})"},
        ConfigCase{"movingPlatform", R"({"activated":"on","movement":"clockwise","startDirection":"away"})",
                   R"({"activated":"on-stand","movement":"back-forth","startDirection":"right"})"},
        ConfigCase{"slidingDeadly", R"({"style":"spikyBall"})", R"({"startingPhase":2,"style":"spikyBall"})"},
        ConfigCase{"switch", R"({})",
                   R"({"initialSetting":"right","modifies":[)"
                   R"({"expectType":"block","makesStable":true,"targets":["b2","b4"]},)"
                   R"({"activates":true,"expectType":"monster"},)"
                   R"({"expectType":"emitter","leftState":{"maximum":6},"rightState":{"maximum":0},"targets":["em"]},)"
                   R"({"expectType":"monster","switchedDirection":"away"},)"
                   R"({"expectType":"switch","flip":true}],"type":"in-room"})"},
        ConfigCase{"charles", R"({})", R"({"activated":false})"},
        ConfigCase{"sceneryCrown", R"({"planet":"safari"})", R"({"planet":"bookworld"})"},
        ConfigCase{"moveableDeadly", R"({})", R"({"style":"deadFish"})"},
        ConfigCase{"emitter", R"({"emits":{"config":{},"type":"ball"},"period":1000})",
                   R"({"delay":2000,"emits":{"config":{"sway":true,"textLines":["Press jump","to teleport"]},)"
                   R"("type":"floatingText"},"maximum":null,"maximumAtOnce":3,"offset":{"z":0.5},"period":8000,)"
                   R"("sound":null,"times":{"x":2,"y":2,"z":0.1},"whenPlayerInside":true})"},
        ConfigCase{"player", R"({"which":"zozo"})", R"({"which":"viroz"})"},
        ConfigCase{"button", R"({})", R"({"action":"nextSpritesOption","type":"in-store"})"},
        ConfigCase{"lamp", R"({"direction":"left"})", R"({"activated":false,"direction":"away","times":{"z":2}})"},
        ConfigCase{"mirror", R"({"orientation":"awayLeft"})", R"({"orientation":"awayRight"})"},
        ConfigCase{"timer", R"({"period":500})",
                   R"({"delay":0,"initialSetting":"right","modifies":[{"disables":true,"expectType":"deadlyBlock"},)"
                   R"({"expectType":"conveyor","leftState":{"direction":"left"},"reverses":true}],"period":1500})"},
        ConfigCase{"portableTeleporter", R"({})", R"({"toItemId":"t","toRoom":"moonbase3"})"},
        ConfigCase{"firedDoughnut", R"({})", R"({"direction":"towardsLeft"})"},
        ConfigCase{"floatingText", R"({"textLines":[]})",
                   R"({"appearanceRoomTime":1234.5,"sway":true,"textLines":["Press jump","to teleport"]})"},
        ConfigCase{"bubbles", R"({})", R"({"style":"white","was":{"gives":"extra-life","type":"pickup"}})"}),
    [](const ::testing::TestParamInfo<ConfigCase>& testCase) { return std::string(testCase.param.type); });

// repeatCounts fills 1 for each axis missing from times. So {"y":3} gives {1, 3, 1}, and no times
// at all gives 1 on every axis.
TEST(ConfigDefaults, TimesCountOnceAlongEveryAxisNotGiven) {
  EXPECT_EQ(repeatCounts(readTyped<SpikesConfig>(ItemType::spikes, "{}").times), (Xyz{1, 1, 1}));
  EXPECT_EQ(repeatCounts(readTyped<SpikesConfig>(ItemType::spikes, R"({"times":{"y":3}})").times), (Xyz{1, 3, 1}));
}

TEST(ConfigDefaults, CharlesAndLampsStartActivated) {
  // activated is filled in as true when absent, but an explicit false is kept.
  EXPECT_TRUE(*readTyped<CharlesConfig>(ItemType::charles, "{}").activated);
  EXPECT_TRUE(*readTyped<LampConfig>(ItemType::lamp, R"({"direction":"left"})").activated);
  EXPECT_FALSE(*readTyped<CharlesConfig>(ItemType::charles, R"({"activated":false})").activated);
}

TEST(ConfigDefaults, DeadlyBlocksStartDeadly) {
  // disabled is filled in as false when absent.
  EXPECT_FALSE(*readTyped<DeadlyBlockConfig>(ItemType::deadlyBlock, R"({"style":"toaster"})").disabled);
}

// With no delay given, the emitter waits one period, 1000 here. sound defaults to "emit" and
// whenPlayerInside to false.
TEST(ConfigDefaults, EmitterWaitsOnePeriodEmitsWithoutLimitAndSounds) {
  const auto emitter =
      readTyped<EmitterConfig>(ItemType::emitter, R"({"emits":{"type":"ball","config":{}},"period":1000})");
  EXPECT_EQ(*emitter.delay, 1000);
  // The outer optional is set by the default, and its inner nullopt is the value meaning no limit.
  EXPECT_EQ(*emitter.maximum, std::nullopt);
  EXPECT_EQ(*emitter.sound, "emit");
  EXPECT_FALSE(*emitter.whenPlayerInside);
  EXPECT_EQ(emitter.emits->type, ItemType::ball);
}

// A written null is kept apart from an absent field: an absent sound becomes "emit", while null
// here becomes no sound.
TEST(ConfigDefaults, EmitterWrittenNullsMeanNoLimitAndNoSound) {
  const auto emitter = readTyped<EmitterConfig>(
      ItemType::emitter, R"({"emits":{"type":"ball","config":{}},"period":1000,"maximum":null,"sound":null})");
  EXPECT_EQ(*emitter.maximum, std::nullopt);
  EXPECT_EQ(*emitter.sound, std::nullopt);
}

TEST(ConfigDefaults, TimerWaitsOnePeriodFromTheLeft) {
  // When delay is not given it copies period, 750 here, and the setting starts at left.
  const auto timer = readTyped<TimerConfig>(ItemType::timer, R"({"period":750})");
  EXPECT_EQ(*timer.delay, 750);
  EXPECT_EQ(*timer.initialSetting, SwitchSetting::left);
}

TEST(ConfigDefaults, SwitchesActInTheRoomFromTheLeft) {
  // The enum value is switchItem because switch is a C++ keyword; the JSON name is still "switch".
  const auto switchConfig = readTyped<SwitchConfig>(ItemType::switchItem, "{}");
  EXPECT_EQ(*switchConfig.type, SwitchType::inRoom);
  EXPECT_EQ(*switchConfig.initialSetting, SwitchSetting::left);
}

// startDirection defaults to towards, and startingPhase defaults to 1, the lower of the two phases
// the reader accepts.
TEST(ConfigDefaults, SceneryPlayersFaceTowardsAndSlidingDeadliesStartInTheFirstPhase) {
  EXPECT_EQ(*readTyped<SceneryPlayerConfig>(ItemType::sceneryPlayer, R"({"which":"zozo"})").startDirection,
            DirectionXy8::towards);
  EXPECT_EQ(*readTyped<SlidingDeadlyConfig>(ItemType::slidingDeadly, R"({"style":"spikyBall"})").startingPhase, 1);
}

TEST(ConfigDefaults, ScrollMarkdownMayBeOneText) {
  // markdown is a variant, so a single string is kept as one text rather than turned into a
  // one-line list.
  const auto pickup =
      readTyped<PickupConfig>(ItemType::pickup, R"({"gives":"scroll","source":"inline","markdown":"# Hello"})");
  EXPECT_EQ(std::get<std::string>(*pickup.markdown), "# Hello");
}

// soundEffect has no typed record, so its config stays UntypedConfig and toJson gives back the
// same JSON, whatever fields it holds.
TEST(ConfigDefaults, ProgramMadeTypesKeepTheirConfigAsItIs) {
  const json config = json::parse(R"({"soundOptions":{"soundId":"emit","gain":1}})");
  const ItemConfig read = configFromJson(ItemType::soundEffect, config);
  ASSERT_TRUE(std::holds_alternative<UntypedConfig>(read));
  EXPECT_EQ(toJson(read), config);
}

// A field set in code is written even when it equals the default, as with activated true on a
// lamp. What gets written therefore depends on whether a value was given, not on comparing it with
// the default.
TEST(ConfigDefaults, DefaultsGivenInCodeAreNotWrittenButGivenValuesAre) {
  LampConfig lamp;
  lamp.direction = DirectionXy4::right;
  EXPECT_EQ(toJson(lamp), json::parse(R"({"direction":"right"})"));
  lamp.activated = true;
  EXPECT_EQ(toJson(lamp), json::parse(R"({"activated":true,"direction":"right"})"));
}

// With no targets, the entry matches every item of its expectType whatever the id, and never an
// item of another type.
TEST(Modifications, WithoutTargetsActOnEveryItemOfTheirType) {
  const auto switchConfig =
      readTyped<SwitchConfig>(ItemType::switchItem, R"({"modifies":[{"expectType":"block","makesStable":true}]})");
  const Modification& entry = switchConfig.modifies->front();
  EXPECT_TRUE(actsOn(entry, ItemType::block, "b2"));
  EXPECT_TRUE(actsOn(entry, ItemType::block, "block@111mivd"));
  EXPECT_FALSE(actsOn(entry, ItemType::monster, "b2"));
}

// targets limits the entry to the listed ids, b2 and b4 here, and a listed id still needs the
// expected type.
TEST(Modifications, WithTargetsActOnlyOnThoseItems) {
  const auto switchConfig = readTyped<SwitchConfig>(
      ItemType::switchItem, R"({"modifies":[{"expectType":"block","makesStable":true,"targets":["b2","b4"]}]})");
  const Modification& entry = switchConfig.modifies->front();
  EXPECT_TRUE(actsOn(entry, ItemType::block, "b2"));
  EXPECT_TRUE(actsOn(entry, ItemType::block, "b4"));
  EXPECT_FALSE(actsOn(entry, ItemType::block, "b3"));
  EXPECT_FALSE(actsOn(entry, ItemType::monster, "b2"));
}

}  // namespace
}  // namespace twinnel::world
