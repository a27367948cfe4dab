/*
 * Drives whole games built by deviceGameWith and reads each button through its payload. A crate
 * starting one block above the button lands on it, and the button's modification then disables a
 * volcano. Taking the crate out of the room releases the button only after a short lag. A second
 * test hangs a RecordedSettings on the simulation, so an in-store button's action is counted
 * rather than applied.
 */
#include <gtest/gtest.h>

#include "devices_fixtures.h"
#include "world/room/room_operations.h"

// Buttons in a whole game: pressed while something stands on them, released a little after.

namespace twinnel::sim {
namespace {

using testing::payloadOf;
using testing::TestGame;
using world::testing::describedItem;

// A block dropped onto a button that disables a volcano while pressed.
TestGame buttonGame() {
  // The modification names no targets. The test expects it to reach the volcano, the only
  // deadlyBlock in the room, and keep it disabled while the button is pressed.
  const nlohmann::json disables = {{"expectType", "deadlyBlock"}, {"disables", true}};
  return testing::deviceGameWith({
      {"button", describedItem("button", 2, 2, 0, {{"modifies", {disables}}})},
      {"crate", describedItem("portableBlock", 2, 2, 1, {{"style", "cube"}})},
      {"volcano", describedItem("deadlyBlock", 3, 0, 0, {{"style", "volcano"}})},
  });
}

bool pressed(TestGame& game) { return payloadOf<world::ButtonPayload>(game, "button").pressed; }
bool volcanoDisabled(TestGame& game) { return payloadOf<world::DeadlyBlockPayload>(game, "volcano").disabled; }

// The crate lands within the first second. After it is removed, the button and the volcano still
// read pressed and disabled at 140 ms but released and enabled by 170 ms, so the release lag falls
// between those two times.
TEST(DeviceButton, IsPressedWhileStoodOnAndReleasedOnly150MsAfterTheRiderLeft) {
  TestGame game = buttonGame();
  EXPECT_FALSE(pressed(game));
  game.run(1000);
  ASSERT_FALSE(game.item("button").state.stoodOnBy.empty());
  EXPECT_TRUE(pressed(game));
  EXPECT_TRUE(volcanoDisabled(game));
  EXPECT_GT(game.item("volcano").state.switchedAtRoomTime, 0);

  world::removeItemFromRoom(game.room(), "crate");
  game.run(140);
  EXPECT_TRUE(pressed(game));
  EXPECT_TRUE(volcanoDisabled(game));
  game.run(30);
  EXPECT_FALSE(pressed(game));
  EXPECT_FALSE(volcanoDisabled(game));
}

TEST(DeviceButton, AnInStoreButtonCyclesTheSpriteStyleWhenPressedAndNothingElse) {
  TestGame game = testing::deviceGameWith({
      {"button", describedItem("button", 2, 2, 0, {{"type", "in-store"}, {"action", "nextSpritesOption"}})},
      {"crate", describedItem("portableBlock", 2, 2, 1, {{"style", "cube"}})},
  });
  testing::RecordedSettings settings;
  // Set before the first run, so the press that happens while running reaches the recorder and not
  // the default settings.
  game.loop->simulation().settings = &settings;
  game.run(1000);
  EXPECT_TRUE(pressed(game));
  EXPECT_EQ(settings.spriteOptionChanges, 1);
  world::removeItemFromRoom(game.room(), "crate");
  game.run(500);
  EXPECT_FALSE(pressed(game));
  EXPECT_EQ(settings.spriteOptionChanges, 1) << "releasing does nothing";
}

}  // namespace
}  // namespace twinnel::sim
