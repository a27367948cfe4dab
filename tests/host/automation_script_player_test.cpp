/*
 * Tests ScriptPlayer, which plays a parsed script frame by frame through an input assignment. Each
 * beginFrame returns the new frame's length and applies every change due by that frame's start, in
 * time order. The held keys and pointer are then read back through devices(). Frame lengths come
 * from the script's frame lines when it has any, and otherwise from FixedFrameClock::kFrameMs.
 * Once the recorded frames are used up, finished() turns true and a further beginFrame throws
 * Error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/automation_script_text.h"
#include "host/automation/script_player.h"
#include "host/frame_clock.h"
#include "input/presets.h"
#include "world/error.h"

namespace twinnel::host {
namespace {

using input::keyName;

// Names of the keys the player's devices hold, in the order devices() lists them.
std::vector<std::string> heldNames(const ScriptPlayer& player) {
  std::vector<std::string> names;
  for (const input::HeldKey& held : player.devices().keys) names.emplace_back(keyName(held.key));
  return names;
}

struct ActionKeyCase {
  std::string action;
  std::string key;
};

class AutomationScriptAction : public ::testing::TestWithParam<ActionKeyCase> {};

// The script has no frame lines, so the first beginFrame starts at 0 and applies the press due at
// 0. The action must then hold exactly the first key the default assignment gives it.
TEST_P(AutomationScriptAction, PressesTheFirstKeyOfTheDefaultAssignment) {
  ScriptPlayer player(scriptOf("at 0 press " + GetParam().action + "\n"), input::defaultInputAssignment());
  player.beginFrame();
  EXPECT_EQ(heldNames(player), std::vector<std::string>{GetParam().key});
}

INSTANTIATE_TEST_SUITE_P(AutomationDefaultKeys, AutomationScriptAction,
                         ::testing::Values(ActionKeyCase{"jump", " "}, ActionKeyCase{"carry", "Shift"},
                                         ActionKeyCase{"fire", "D"}, ActionKeyCase{"swop.zozo", "["},
                                         ActionKeyCase{"left", "ArrowLeft"}, ActionKeyCase{"away", "ArrowUp"},
                                         ActionKeyCase{"lookUp", "I"}, ActionKeyCase{"menu_openOrExit", "Escape"}));

TEST(AutomationScriptPlayer, RefusesAnActionTheAssignmentGivesNoKey) {
  try {
    ScriptPlayer player(scriptOf("at 0 press key:A\n\nat 10 hold fire 5\n"), input::InputAssignment{});
    ADD_FAILURE() << "the action without a key was accepted";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "script.txt:4: action \"fire\" has no key in the assignment in use");
  }
}

TEST(AutomationScriptPlayer, RunsAScriptOnTheFixedClockAsLongAsAsked) {
  ScriptPlayer player(scriptOf("at 20 hold key:A 30\n"), input::defaultInputAssignment());
  FixedFrameClock clock;
  // Frames start at 0, 16.7, 33.3, 50 and 66.7 ms: A is held from the frame at 33.3 up to the one at 50.
  const std::vector<std::vector<std::string>> expected = {{}, {}, {"A"}, {}, {}};
  // Two thousand frames check that a script without frame lines never finishes. They also check
  // that each frame starts where the clock stood before it advanced.
  for (std::size_t frame = 0; frame < 2000; ++frame) {
    ASSERT_FALSE(player.finished());
    const double startMs = clock.nowMs();
    clock.advance();
    EXPECT_EQ(player.beginFrame(), FixedFrameClock::kFrameMs);
    EXPECT_EQ(player.frameStartMs(), startMs);
    if (frame < expected.size()) {
      EXPECT_EQ(heldNames(player), expected[frame]) << "frame " << frame;
    }
  }
}

TEST(AutomationScriptPlayer, AppliesAChangeAtTheFirstFrameStartingAtOrAfterIt) {
  ScriptPlayer player(scriptOf("frame 10\nframe 10\nframe 10\nframe 10\n"
                             "at 10 press key:A\nat 10.5 press key:B\nat 20 release key:A\n"),
                      input::defaultInputAssignment());
  // Frames of 10 ms start at 0, 10, 20 and 30. A, due at 10, is applied at the frame starting at
  // 10. B, due at 10.5, waits for the frame at 20, which also releases A.
  const std::vector<std::vector<std::string>> expected = {{}, {"A"}, {"B"}, {"B"}};
  for (const std::vector<std::string>& held : expected) {
    EXPECT_EQ(player.beginFrame(), 10);
    EXPECT_EQ(heldNames(player), held) << "frame at " << player.frameStartMs();
  }
}

// The first frame starts at 0 and applies only C's press. The second applies A at 3, C's release
// at 4 and B at 5, in that order, leaving A and B held whatever their order in the file.
TEST(AutomationScriptPlayer, AppliesEveryChangeDueByAFrameInTimeOrder) {
  ScriptPlayer player(scriptOf("at 5 press key:B\nat 0 press key:C\nat 3 press key:A\nat 4 release key:C\n"),
                      input::defaultInputAssignment());
  player.beginFrame();
  EXPECT_EQ(heldNames(player), std::vector<std::string>{"C"});
  player.beginFrame();
  EXPECT_EQ(heldNames(player), (std::vector<std::string>{"A", "B"}));
}

TEST(AutomationScriptPlayer, PlaysExactlyTheRecordedFrames) {
  ScriptPlayer player(scriptOf("frame 16\nframe 17.25\nframe 15\n"), input::defaultInputAssignment());
  std::vector<double> lengths;
  std::vector<double> starts;
  while (!player.finished()) {
    lengths.push_back(player.beginFrame());
    starts.push_back(player.frameStartMs());
  }
  EXPECT_EQ(lengths, (std::vector<double>{16, 17.25, 15}));
  // Start times are running sums of the recorded lengths: 0, 16 and 16 + 17.25 = 33.25. After the
  // third frame the player is finished, so a fourth beginFrame throws.
  EXPECT_EQ(starts, (std::vector<double>{0, 16, 33.25}));
  EXPECT_THROW(player.beginFrame(), Error);
}

// With 16 ms frames starting at 0, 16, 32, 48 and 64, the click at 20 is first seen down at 32. It
// stays down through 64, since its release falls after that frame starts. The pointer position set
// at 0 persists through every frame.
TEST(AutomationScriptPointer, MovesThePointerAndHoldsTheButtonForAClick) {
  ScriptPlayer player(scriptOf("at 0 pointer 10 20\nat 20 click\nframe 16\nframe 16\nframe 16\nframe 16\nframe 16\n"),
                      input::defaultInputAssignment());
  std::vector<bool> down;
  for (int frame = 0; frame < 5; ++frame) {
    player.beginFrame();
    EXPECT_EQ(player.devices().pointer.at, (world::Xy{10, 20}));
    down.push_back(player.devices().pointer.down);
  }
  EXPECT_EQ(down, (std::vector<bool>{false, false, true, true, true})) << "down from 32 ms until 70 ms";
}

}  // namespace
}  // namespace twinnel::host
