/*
 * Checks unitSizeOf for every item type the catalogue knows, with one parameterised case per
 * shape. Each case gives an item type, a JSON config that configFromJson reads as that type's
 * config, and the expected size of a single copy. The test builds an ItemDescription from the
 * type, an empty second field and that config, then compares the size whole. The lambda at the end
 * of the instantiation turns each case name into its gtest name, so a failure reports the shape by
 * name.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "world/catalogue/config_json.h"
#include "world/catalogue/unit_sizes.h"

namespace twinnel::world {
namespace {

// One row of the table. name labels the generated test, so it must be a valid gtest name. config
// is raw JSON text that is parsed again on each run.
struct SizeCase {
  std::string_view name;
  ItemType type;
  std::string_view config;
  // Expected extents along x, y and z, compared as one value by EXPECT_EQ.
  Xyz size;
};

class UnitSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(UnitSizeTest, IsTheSizeOfOneCopyInPixels) {
  const SizeCase& sized = GetParam();
  const ItemDescription item{sized.type, {}, configFromJson(sized.type, nlohmann::json::parse(sized.config))};
  EXPECT_EQ(unitSizeOf(item), sized.size);
}

// Some rows show which config fields change the size. The barrier axis swaps the two horizontal
// extents: 15, 4 along x and 4, 15 along y. Door direction does the same: 32, 24 towards and 24,
// 32 right. Emitter times do not scale the size, so times x of 2 still gives 16, 16, 12, because
// the size is for one copy. An emitter without times, a timer and floating text each give 0, 0, 0.
INSTANTIATE_TEST_SUITE_P(
    EveryShape, UnitSizeTest,
    ::testing::Values(
        SizeCase{"organicBlock", ItemType::block, R"({"style":"organic"})", {16, 16, 12}},
        SizeCase{"towerBlock", ItemType::block, R"({"style":"tower"})", {11, 11, 12}},
        SizeCase{"barrierAlongX", ItemType::barrier, R"({"axis":"x"})", {15, 4, 12}},
        SizeCase{"barrierAlongY", ItemType::barrier, R"({"axis":"y"})", {4, 15, 12}},
        SizeCase{"cyberman", ItemType::monster,
                 R"({"which":"cyberman","movement":"clockwise","activated":"on","startDirection":"left"})",
                 {12, 12, 24}},
        SizeCase{"skiZozo", ItemType::monster,
                 R"({"which":"skiZozo","movement":"back-forth","activated":"on","startDirection":"left"})",
                 {12, 12, 21}},
        SizeCase{"dalek", ItemType::monster, R"({"which":"dalek","movement":"clockwise","activated":"on"})",
                 {12, 12, 12}},
        SizeCase{"emperorsGuardian", ItemType::monster,
                 R"({"which":"emperorsGuardian","movement":"turn-to-player","activated":"off"})", {12, 12, 24}},
        SizeCase{"scroll", ItemType::pickup, R"({"gives":"scroll","source":"manual","page":"zozo"})", {16, 4, 13}},
        SizeCase{"crown", ItemType::pickup, R"({"gives":"crown","planet":"jail"})", {12, 12, 12}},
        SizeCase{"puck", ItemType::slidingBlock, R"({"style":"puck"})", {12, 12, 12}},
        SizeCase{"slidingBook", ItemType::slidingBlock, R"({"style":"book"})", {16, 16, 12}},
        SizeCase{"sceneryZozo", ItemType::sceneryPlayer, R"({"which":"zozo"})", {12, 12, 12}},
        SizeCase{"sceneryTwinnel", ItemType::sceneryPlayer, R"({"which":"twinnel"})", {12, 12, 24}},
        SizeCase{"deadFish", ItemType::moveableDeadly, R"({"style":"deadFish"})", {12, 12, 12}},
        SizeCase{"otherMoveableDeadly", ItemType::moveableDeadly, "{}", {14, 14, 12}},
        SizeCase{"emitterWithTimes", ItemType::emitter,
                 R"({"emits":{"type":"ball","config":{}},"period":100,"times":{"x":2}})", {16, 16, 12}},
        SizeCase{"emitterWithoutTimes", ItemType::emitter, R"({"emits":{"type":"ball","config":{}},"period":100})",
                 {0, 0, 0}},
        SizeCase{"button", ItemType::button, "{}", {15, 15, 2}},
        SizeCase{"charles", ItemType::charles, "{}", {12, 12, 24}},
        SizeCase{"spring", ItemType::spring, "{}", {12, 12, 12}},
        SizeCase{"lift", ItemType::lift, R"({"bottom":0,"top":2})", {12, 12, 12}},
        SizeCase{"switch", ItemType::switchItem, "{}", {12, 12, 12}},
        SizeCase{"player", ItemType::player, R"({"which":"viroz"})", {12, 12, 12}},
        SizeCase{"conveyor", ItemType::conveyor, R"({"direction":"left"})", {16, 16, 12}},
        SizeCase{"teleporter", ItemType::teleporter, "{}", {16, 16, 12}},
        SizeCase{"joystick", ItemType::joystick, "{}", {14, 14, 12}},
        SizeCase{"sceneryCrown", ItemType::sceneryCrown, R"({"planet":"egyptus"})", {14, 14, 12}},
        SizeCase{"portableTeleporter", ItemType::portableTeleporter, "{}", {14, 14, 12}},
        SizeCase{"timer", ItemType::timer, R"({"period":100})", {0, 0, 0}},
        SizeCase{"floatingText", ItemType::floatingText, R"({"textLines":["hi"]})", {0, 0, 0}},
        SizeCase{"floor", ItemType::floor, R"({"floorType":"deadly"})", {16, 16, 36}},
        SizeCase{"wall", ItemType::wall, R"({"direction":"left","tiles":[]})", {16, 16, 9999}},
        SizeCase{"doorAcrossY", ItemType::door, R"({"direction":"towards","toRoom":"r"})", {32, 24, 48}},
        SizeCase{"doorAcrossX", ItemType::door, R"({"direction":"right","toRoom":"r"})", {24, 32, 48}},
        SizeCase{"twinnelEmitted", ItemType::twinnel, "{}", {12, 12, 24}},
        SizeCase{"particleEmitted", ItemType::particle, "{}", {14, 14, 12}}),
    [](const ::testing::TestParamInfo<SizeCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace twinnel::world
