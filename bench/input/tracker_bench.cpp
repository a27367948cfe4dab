#include <benchmark/benchmark.h>

#include "input/input_devices.h"
#include "input/input_state_tracker.h"
#include "input/presets.h"

namespace twinnel::input {
namespace {

// One frame's snapshot with a few keys held and one pad connected, stick pushed and a button
// down: the work the tracker does before every frame.
void BM_TrackerSnapshot(benchmark::State& state) {
  InputDevices devices;
  for (const char* key : {"ArrowUp", "ArrowLeft", "Z", "Shift"}) devices.keys.press(keyNamed(key));
  GamepadState& pad = devices.gamepads[0];
  pad.connected = true;
  pad.buttonCount = 17;
  pad.axisCount = 4;
  pad.axes[0] = 0.7;
  pad.axes[1] = -0.3;
  pad.buttons[0] = true;

  const InputSettings settings{&defaultInputAssignment(), InputDirectionMode::eightWay, DirectionsRelativeTo::mixed};
  InputStateTracker tracker;
  double now = 0;
  for (auto _ : state) {
    now += 1000.0 / 60;
    tracker.snapshot(devices, settings, now);
    benchmark::DoNotOptimize(tracker.directionVector());
  }
}
BENCHMARK(BM_TrackerSnapshot);

}  // namespace
}  // namespace twinnel::input
