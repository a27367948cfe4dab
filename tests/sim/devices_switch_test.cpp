/*
 * Calls touchSwitch straight after each frame, as if a character kept pressing the lever. A
 * RecordedSettings is passed, so in-store switches report the path they would flip. touchFor ties
 * frames and touches together. A stretch of plain game.run frames with no touches is what ends one
 * contact before the next begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices_fixtures.h"
#include "sim/devices/switches.h"
#include "world/error.h"

// Switches toggled by touch: once per continuous contact, in the room or in the user settings.

namespace twinnel::sim {
namespace {

using testing::kFrameMs;
using testing::payloadOf;
using testing::RecordedSettings;
using testing::TestGame;
using world::SwitchSetting;
using world::testing::describedItem;

TestGame switchGame(nlohmann::json config) {
  config["modifies"] = {{{"expectType", "lamp"}, {"activates", true}}};
  return testing::deviceGameWith({{"lever", describedItem("switch", 2, 2, 0, std::move(config))},
                                  {"lamp", describedItem("lamp", 3, 0, 0, {{"direction", "towards"}})}});
}

class DeviceSwitch : public ::testing::Test {
 protected:
  // The frame comes before the touch, so room time moves on before each contact. A touch on every
  // frame counts as one continuous contact.
  void touchFor(TestGame& game, double ms) {
    for (double done = 0; done < ms; done += kFrameMs) {
      game.frame(kFrameMs);
      touchSwitch(game.room(), game.room().find("lever"), &settings);
    }
  }

  RecordedSettings settings;
};

TEST_F(DeviceSwitch, ContinuousContactTogglesOnceAndATouchAfterABreakTogglesBack) {
  TestGame game = switchGame({{"initialSetting", "left"}});
  // All 500 ms are one contact, so left becomes right once. At right the lamp reads off, while the
  // test later expects it on at left.
  touchFor(game, 500);
  EXPECT_EQ(payloadOf<world::SwitchPayload>(game, "lever").setting, SwitchSetting::right);
  EXPECT_FALSE(payloadOf<world::LampPayload>(game, "lamp").activated);

  // 150 ms without a touch ends the contact, so the next 50 ms of touching toggles the lever back
  // to left.
  game.run(150);
  touchFor(game, 50);
  EXPECT_EQ(payloadOf<world::SwitchPayload>(game, "lever").setting, SwitchSetting::left);
  EXPECT_TRUE(payloadOf<world::LampPayload>(game, "lamp").activated);
  EXPECT_TRUE(settings.toggled.empty());
}

TEST_F(DeviceSwitch, InStoreSwitchesFlipTheUserSettingAtTheirPath) {
  TestGame game = switchGame({{"type", "in-store"}, {"path", "displaySettings.crtFilter"}});
  touchFor(game, 300);
  EXPECT_EQ(settings.toggled, std::vector<std::string>{"displaySettings.crtFilter"});
  // The in-store switch flips the user setting at its path but keeps its own setting at left. Its
  // lamp modification still applies, turning the lamp on.
  EXPECT_EQ(payloadOf<world::SwitchPayload>(game, "lever").setting, SwitchSetting::left);
  EXPECT_TRUE(payloadOf<world::LampPayload>(game, "lamp").activated);
}

TEST_F(DeviceSwitch, AChainReachingAnInStoreSwitchFlipsItsUserSetting) {
  const nlohmann::json flipsStore = {{"expectType", "switch"}, {"targets", {"store"}}, {"flip", true}};
  TestGame game = testing::deviceGameWith(
      {{"lever", describedItem("switch", 2, 2, 0, {{"modifies", {flipsStore}}})},
       {"store", describedItem("switch", 3, 0, 0, {{"type", "in-store"}, {"path", "displaySettings.crtFilter"}})}});
  // The chain runs inside the simulation, so the recorder is set on it as well as passed to
  // touchSwitch.
  game.loop->simulation().settings = &settings;
  touchFor(game, 50);
  EXPECT_EQ(settings.toggled, std::vector<std::string>{"displaySettings.crtFilter"});
  EXPECT_EQ(game.item("store").state.switchedSetting, std::optional(SwitchSetting::right));
}

TEST_F(DeviceSwitch, AnInStoreSwitchWithoutAPathIsAnError) {
  TestGame game = switchGame({{"type", "in-store"}});
  // One frame runs before the touch; the touch itself is what throws, because there is no path.
  game.frame(kFrameMs);
  EXPECT_THROW(touchSwitch(game.room(), game.room().find("lever"), &settings), Error);
}

}  // namespace
}  // namespace twinnel::sim
