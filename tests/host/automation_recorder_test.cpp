/*
 * Tests InputRecorder, which writes each frame's input as a text script. After a header line, each
 * frame's key and pointer changes since the previous frame are written as "at <ms>" lines, timed
 * at that frame's start, followed by a "frame <length>" line. Frame lengths must move the clock
 * on. The round-trip tests parse a recording with parseInputScript and play it through
 * ScriptPlayer. They check that every frame comes back with the same held keys in the same order,
 * the same pointer state and a bit-identical length.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "host/automation/input_recorder.h"
#include "host/automation/script_player.h"
#include "input/presets.h"
#include "world/error.h"

namespace twinnel::host {
namespace {

using input::keyNamed;

// Keeps the order the devices hold keys in, so comparing these vectors also checks that a replay
// restores press order, not just which keys are held.
std::vector<input::Key> heldInOrder(const input::InputDevices& devices) {
  std::vector<input::Key> keys;
  for (const input::HeldKey& held : devices.keys) keys.push_back(held.key);
  return keys;
}

TEST(AutomationRecorder, WritesFramesAndTheChangesAtTheirStarts) {
  std::ostringstream out;
  InputRecorder recorder(out);
  input::InputDevices devices;
  devices.keys.press(keyNamed(" "));
  recorder.recordFrame(devices, 16.5);
  recorder.recordFrame(devices, 17);
  devices.keys.press(keyNamed("ArrowLeft"));
  devices.keys.release(keyNamed(" "));
  devices.keys.press(keyNamed("#"));
  // The clock is now 16.5 + 17 = 33.5. At that instant the release is written before both presses,
  // though it happened between them, and the presses keep their order.
  recorder.recordFrame(devices, 1000.0 / 60.0);
  // The first changes are written at 0, before any frame. 1000/60 is written with as many digits
  // as it takes to read back the same double.
  EXPECT_EQ(out.str(),
            "twinnel-input 1\n"
            "at 0 press key:Space\n"
            "frame 16.5\n"
            "frame 17\n"
            "at 33.5 release key:Space\n"
            "at 33.5 press key:ArrowLeft\n"
            "at 33.5 press key:#\n"
            "frame 16.666666666666668\n");
}

TEST(AutomationRecorder, CountsAKeyPressedAgainBetweenFramesAsAChange) {
  std::ostringstream out;
  InputRecorder recorder(out);
  input::InputDevices devices;
  devices.keys.press(keyNamed("A"));
  devices.keys.press(keyNamed("B"));
  recorder.recordFrame(devices, 10);
  devices.keys.release(keyNamed("A"));
  // Releasing and pressing A between frames leaves the same set held, yet both changes are
  // written, so a replay sees A pressed anew.
  devices.keys.press(keyNamed("A"));
  recorder.recordFrame(devices, 10);
  EXPECT_EQ(out.str(),
            "twinnel-input 1\n"
            "at 0 press key:A\n"
            "at 0 press key:B\n"
            "frame 10\n"
            "at 10 release key:A\n"
            "at 10 press key:A\n"
            "frame 10\n");
}

// Each parameter is a frame length that must be refused after a first frame of 1e20 ms.
class AutomationRecorderStill : public ::testing::TestWithParam<double> {};

TEST_P(AutomationRecorderStill, RefusesAFrameThatDoesNotMoveTheClockOn) {
  std::ostringstream out;
  InputRecorder recorder(out);
  // So late in a run, a thousandth of a millisecond is lost to rounding.
  recorder.recordFrame({}, 1e20);
  // Zero and negative lengths, NaN and infinity are refused along with the 1e-3 that rounding
  // swallows.
  EXPECT_THROW(recorder.recordFrame({}, GetParam()), Error);
}

INSTANTIATE_TEST_SUITE_P(AutomationLengths, AutomationRecorderStill,
                         ::testing::Values(0.0, -5.0, 1e-3, std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity()));

// Real play as a device adapter makes it: bursts of presses and releases between frames, some of
// them undone before the next frame, and frames of uneven length.
class SimulatedPlay {
 public:
  double nextFrameMs() {
    // Lengths run from 1000/60 - 0.5 up to about 1000/60 + 0.93 in steps of 1/700 ms; a draw of
    // 350 gives 350/7/100 - 0.5 = 0, exactly a sixtieth of a second.
    const double jitter = static_cast<double>(random_() % 1000) / 7.0;
    return 1000.0 / 60.0 + jitter / 100.0 - 0.5;
  }

  void changeKeys(input::InputDevices& devices) {
    // Up to three changes a frame. A key already held is released two times in three; otherwise it
    // is pressed, which may press a held key again.
    const std::uint32_t changes = random_() % 4;
    for (std::uint32_t change = 0; change < changes; ++change) {
      const input::Key key = keyNamed(kPool[random_() % kPool.size()]);
      if (devices.keys.contains(key) && random_() % 3 != 0) {
        devices.keys.release(key);
      } else {
        devices.keys.press(key);
      }
    }
  }

 private:
  // The pool mixes the space bar, named keys, punctuation, a non-ASCII letter and a function key,
  // so each kind of key name is written and read back.
  static constexpr std::array<std::string_view, 8> kPool = {" ", "ArrowLeft", "ArrowUp", "Shift",
                                                            "#", "Å", "Z", "F10"};
  // A fixed seed makes every run play the same presses and frame lengths.
  std::mt19937 random_{20240601};
};

TEST(AutomationRecorder, AReplayGivesEveryFrameTheSameKeysAndLength) {
  constexpr int kFrames = 500;
  SimulatedPlay play;
  input::InputDevices devices;
  std::ostringstream out;
  InputRecorder recorder(out);
  std::vector<std::vector<input::Key>> recordedKeys;
  std::vector<double> recordedMs;
  for (int frame = 0; frame < kFrames; ++frame) {
    play.changeKeys(devices);
    recordedKeys.push_back(heldInOrder(devices));
    recordedMs.push_back(play.nextFrameMs());
    recorder.recordFrame(devices, recordedMs.back());
  }

  // Each beginFrame applies that frame's recorded changes to the player's devices and returns the
  // frame's length.
  ScriptPlayer player(parseInputScript(out.str(), "recording.txt"), input::defaultInputAssignment());
  for (int frame = 0; frame < kFrames; ++frame) {
    ASSERT_FALSE(player.finished());
    const double lengthMs = player.beginFrame();
    // Lengths are compared as bit patterns, so any rounding in writing or reading the script
    // fails, where a tolerance would let it through.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(lengthMs), std::bit_cast<std::uint64_t>(recordedMs[frame]))
        << "frame " << frame;
    EXPECT_EQ(heldInOrder(player.devices()), recordedKeys[frame]) << "frame " << frame;
  }
  // Once the recorded frames are played, the player must report itself finished.
  EXPECT_TRUE(player.finished());
}

TEST(AutomationRecorder, RecordsWhereThePointerGoesAndWhereItClicks) {
  input::InputDevices devices;
  std::ostringstream out;
  InputRecorder recorder(out);
  recorder.recordFrame(devices, 16);
  devices.pointer.at = world::Xy{12.5, 40};
  recorder.recordFrame(devices, 16);
  devices.pointer.down = true;
  recorder.recordFrame(devices, 16);
  recorder.recordFrame(devices, 16);

  ScriptPlayer player(parseInputScript(out.str(), "recording.txt"), input::defaultInputAssignment());
  std::vector<bool> down;
  // The first frame skips the position check because the pointer has not moved yet. Once pressed,
  // the pointer must stay down on the fourth frame, which records no new change.
  for (int frame = 0; frame < 4; ++frame) {
    player.beginFrame();
    if (frame > 0) {
      EXPECT_EQ(player.devices().pointer.at, (world::Xy{12.5, 40})) << "frame " << frame;
    }
    down.push_back(player.devices().pointer.down);
  }
  EXPECT_EQ(down, (std::vector<bool>{false, false, true, true}));
}

}  // namespace
}  // namespace twinnel::host
