/*
 * Runs whole games with timer items and reads their TimerPayload along with the payloads of the
 * items they modify. Tests step time to 10 or 20 ms before and after a due firing to pin when a
 * timer flips. They also check how modifications choose their targets, follow chains of switches,
 * and stop once a timer is switched off.
 */
#include <gtest/gtest.h>

#include <string>

#include "devices_fixtures.h"

// Timers in a whole game: they flip on their own and switch the items their modifications name.

namespace twinnel::sim {
namespace {

using testing::payloadOf;
using testing::TestGame;
using world::SwitchSetting;
using world::testing::describedItem;

nlohmann::json timer(nlohmann::json config) { return describedItem("timer", 0, 3, 0, std::move(config)); }

const world::TimerPayload& timerState(TestGame& game, const std::string& id) {
  return payloadOf<world::TimerPayload>(game, id);
}

bool disabled(TestGame& game, const std::string& id) { return payloadOf<world::DeadlyBlockPayload>(game, id).disabled; }

// Starting at left, the first flip falls between 1990 and 2010 ms. The next falls between 3980 and
// 4020 ms, back to left, so the setting alternates once each period.
TEST(DeviceTimer, FirstFiresJustAfterItsPeriodThenEveryPeriodAlternating) {
  TestGame game = testing::deviceGameWith({{"clock", timer({{"period", 2000}})}});
  game.run(1990);
  EXPECT_EQ(timerState(game, "clock").setting, SwitchSetting::left);
  game.run(20);
  EXPECT_EQ(timerState(game, "clock").setting, SwitchSetting::right);
  game.run(1970);
  EXPECT_EQ(timerState(game, "clock").setting, SwitchSetting::right);
  game.run(40);
  EXPECT_EQ(timerState(game, "clock").setting, SwitchSetting::left);
}

// Delay 500 brings the first flip from right to left between 490 and 510 ms. After that it flips
// every 2000 ms, back to right near 2500 ms.
TEST(DeviceTimer, ADelayBringsTheFirstFiringForward) {
  const nlohmann::json delayed = {{"period", 2000}, {"delay", 500}, {"initialSetting", "right"}};
  TestGame game = testing::deviceGameWith({{"clock", timer(delayed)}});
  game.run(490);
  EXPECT_EQ(timerState(game, "clock").setting, SwitchSetting::right);
  game.run(20);
  EXPECT_EQ(timerState(game, "clock").setting, SwitchSetting::left);
  game.run(1970);
  EXPECT_EQ(timerState(game, "clock").setting, SwitchSetting::left);
  game.run(40);
  EXPECT_EQ(timerState(game, "clock").setting, SwitchSetting::right);
}

TEST(DeviceTimer, SwitchesOnlyTheTargetsOfItsModification) {
  const nlohmann::json disables = {{"expectType", "deadlyBlock"}, {"targets", {"volcanoA"}}, {"disables", false}};
  TestGame game = testing::deviceGameWith({{"clock", timer({{"period", 1000}, {"modifies", {disables}}})},
                            {"volcanoA", describedItem("deadlyBlock", 3, 0, 0, {{"style", "volcano"}})},
                            {"volcanoB", describedItem("deadlyBlock", 3, 1, 0, {{"style", "volcano"}})}});
  game.run(1010);
  // Right is the setting `disables: false` names.
  EXPECT_TRUE(disabled(game, "volcanoA"));
  EXPECT_FALSE(disabled(game, "volcanoB"));
  EXPECT_GT(game.item("volcanoA").state.switchedAtRoomTime, 1000);
  // volcanoB is not named in targets, so it is never switched and its timestamp stays at kNever.
  EXPECT_EQ(game.item("volcanoB").state.switchedAtRoomTime, world::kNever);
  game.run(1000);
  // One period later the timer is back at left and volcanoA is enabled again.
  EXPECT_FALSE(disabled(game, "volcanoA"));
}

TEST(DeviceTimer, MakesBlocksStableInOneSettingAndDisappearingInTheOther) {
  const nlohmann::json stable = {{"expectType", "block"}, {"makesStable", true}};
  TestGame game = testing::deviceGameWith({{"clock", timer({{"period", 1000}, {"modifies", {stable}}})},
                            {"crate", describedItem("block", 3, 0, 0, {{"style", "organic"}})}});
  // After the first flip the organic block disappears when stood on. After the second flip, at
  // about 2010 ms, it is stable again.
  game.run(1010);
  ASSERT_TRUE(game.item("crate").state.disappearing.has_value());
  EXPECT_EQ(game.item("crate").state.disappearing->on, world::DisappearOn::stand);
  game.run(1000);
  EXPECT_FALSE(game.item("crate").state.disappearing.has_value());
}

// The timer flips first, first flips second, and second's flipFirst leads back to first. Both end
// at right, so each switch changed once in this toggle. charlesOff applies at second's right
// setting and leaves charles inactive.
TEST(DeviceTimer, ChainedSwitchesToggleOnceAndApplyTheirOwnModifications) {
  const nlohmann::json flipFirst = {{"expectType", "switch"}, {"targets", {"first"}}, {"flip", true}};
  const nlohmann::json flipSecond = {{"expectType", "switch"}, {"targets", {"second"}}, {"flip", true}};
  const nlohmann::json charlesOff = {{"expectType", "charles"}, {"activates", true}};
  TestGame game = testing::deviceGameWith({
      {"clock", timer({{"period", 1000}, {"modifies", {flipFirst}}})},
      {"first", describedItem("switch", 3, 0, 0, {{"modifies", {flipSecond}}})},
      // Leads back to the first, which the same toggle has already changed.
      {"second", describedItem("switch", 3, 1, 0, {{"modifies", {flipFirst, charlesOff}}})},
      {"charles", describedItem("charles", 2, 3, 0)},
  });
  game.run(1010);
  EXPECT_EQ(payloadOf<world::SwitchPayload>(game, "first").setting, SwitchSetting::right);
  EXPECT_EQ(payloadOf<world::SwitchPayload>(game, "second").setting, SwitchSetting::right);
  EXPECT_FALSE(payloadOf<world::CharlesPayload>(game, "charles").activated);
}

TEST(DeviceTimer, ATimerSwitchedOffStopsFiring) {
  const nlohmann::json stopOther = {{"expectType", "timer"}, {"targets", {"slow"}}, {"activates", false}};
  TestGame game = testing::deviceGameWith({{"fast", timer({{"period", 500}, {"modifies", {stopOther}}})},
                            {"slow", describedItem("timer", 1, 3, 0, {{"period", 1000}})}});
  // By 2500 ms fast has fired several times. slow ends inactive and still at its left setting, so
  // it never flipped.
  game.run(2500);
  EXPECT_FALSE(timerState(game, "slow").activated);
  EXPECT_EQ(timerState(game, "slow").setting, SwitchSetting::left);
}

nlohmann::json sleepingDalek(double x) {
  return describedItem("monster", x, 3, 0, {{"which", "dalek"}, {"movement", "clockwise"}, {"activated", "off"}});
}

TEST(DeviceTimer, SwitchesMonstersOnAndTurnsThem) {
  const nlohmann::json wake = {{"expectType", "monster"}, {"targets", {"woken"}}, {"activates", true}};
  const nlohmann::json turn = {{"expectType", "monster"}, {"targets", {"turned"}}, {"switchedDirection", "away"}};
  TestGame game = testing::deviceGameWith(
      {{"clock", timer({{"period", 1000}, {"initialSetting", "right"}, {"modifies", {wake, turn}}})},
       {"woken", sleepingDalek(2)},
       {"turned", sleepingDalek(3)}});
  // Starting at right, the flip near 1000 ms sets left. wake switches woken on and marks
  // everActivated. turn only sets turned's facing y to 1 and leaves it off.
  game.run(1010);
  EXPECT_TRUE(payloadOf<world::MonsterPayload>(game, "woken").activated);
  EXPECT_TRUE(payloadOf<world::MonsterPayload>(game, "woken").everActivated);
  EXPECT_FALSE(payloadOf<world::MonsterPayload>(game, "turned").activated);
  EXPECT_EQ(payloadOf<world::MonsterPayload>(game, "turned").facing.y, 1);
}

TEST(DeviceTimer, AnItemIsChangedByTheFirstModificationThatReachesItOnly) {
  const nlohmann::json wake = {{"expectType", "monster"}, {"activates", true}};
  const nlohmann::json sleep = {{"expectType", "monster"}, {"activates", false}};
  TestGame game = testing::deviceGameWith(
      {{"clock", timer({{"period", 1000}, {"initialSetting", "right"}, {"modifies", {wake, sleep}}})},
       {"woken", sleepingDalek(2)}});
  // wake and sleep both reach the same monster. It ends activated, so wake, listed first, decides
  // and sleep does not undo it.
  game.run(1010);
  EXPECT_TRUE(payloadOf<world::MonsterPayload>(game, "woken").activated);
}

}  // namespace
}  // namespace twinnel::sim
