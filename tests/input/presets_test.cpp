/*
 * Pins down the built-in input presets action by action. Each case names a preset and an action
 * and gives the exact keys (by name) and gamepad buttons that action must have, in order. The axis
 * and hat lists of each preset are checked the same way. The file also checks the order and
 * descriptions of the preset table, that MAME binds no buttons, and how assignmentName tells a
 * preset from a custom assignment.
 */
#include "input/presets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace twinnel::input {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Converts keys to their names so that matcher failures print readable strings, and so that
// expectations can be written as names.
std::vector<std::string> keyNamesOf(const ActionPresses& presses) {
  std::vector<std::string> names;
  // Keeps the assignment's key order, because the matchers below compare in order.
  for (const Key key : presses.keys) names.emplace_back(keyName(key));
  return names;
}

// Looks a preset up by its display name and returns its assignment by reference. The reference
// stays valid because the presets live in a table returned by inputPresets().
const InputAssignment& presetAssignment(const char* name) {
  const InputPreset* preset = presetNamed(name);
  // Throws instead of returning null so that a misspelt preset name in a case fails with the name
  // shown, rather than crashing on a null dereference.
  if (preset == nullptr) throw std::runtime_error(std::string("no preset ") + name);
  return preset->assignment;
}

// One expectation: the named preset's action must have exactly these key names and button indices,
// in this order. Empty vectors mean the action has no binding of that kind.
struct PressesCase {
  const char* preset;
  Action action;
  std::vector<std::string> keys;
  std::vector<GamepadIndex> buttons;
};

// Names the case by preset and action, so a failure says which binding is wrong.
void PrintTo(const PressesCase& presses, std::ostream* out) {
  *out << presses.preset << " " << actionName(presses.action);
}

class PresetPressesTest : public ::testing::TestWithParam<PressesCase> {};

// pressesOf picks the action's ActionPresses out of the assignment, so each action has one entry
// and the keys and buttons are compared separately.
TEST_P(PresetPressesTest, GivesTheActionItsKeysAndButtonsInOrder) {
  const ActionPresses& presses = pressesOf(presetAssignment(GetParam().preset), GetParam().action);
  // ElementsAreArray checks both order and count, so an extra, missing or reordered key fails the
  // case.
  EXPECT_THAT(keyNamesOf(presses), ElementsAreArray(GetParam().keys));
  // Button indices are compared as raw GamepadIndex values with the same order and count rules as
  // the keys.
  EXPECT_THAT(presses.gamepadButtons, ElementsAreArray(GetParam().buttons));
}

// The whole Default assignment, action by action.
INSTANTIATE_TEST_SUITE_P(
    Default, PresetPressesTest,
    ::testing::Values(PressesCase{"Default", Action::jump, {" ", "`", "Z", "\\"}, {0, 3}},
                      PressesCase{"Default", Action::fire, {"D"}, {1}},
                      PressesCase{"Default", Action::carry, {"Shift", "`", "Z", "\\"}, {2, 3}},
                      PressesCase{"Default", Action::swop, {"Enter"}, {}},
                      PressesCase{"Default", Action::swopZozo, {"[", "A"}, {6}},
                      PressesCase{"Default", Action::swopViroz, {"]", "S"}, {7}},
                      PressesCase{"Default", Action::hold, {"P"}, {9}},
                      PressesCase{"Default", Action::cycleSprites, {"F10"}, {}},
                      PressesCase{"Default", Action::toggleCrtFilter, {"F8", "T"}, {}},
                      PressesCase{"Default", Action::cycleResolution, {"0"}, {}},
                      PressesCase{"Default", Action::toggleShowFps, {"F9"}, {}},
                      PressesCase{"Default", Action::rotateCameraClockwise, {"."}, {}},
                      PressesCase{"Default", Action::rotateCameraAnticlockwise, {","}, {}},
                      PressesCase{"Default", Action::menu_select, {"Enter"}, {0}},
                      PressesCase{"Default", Action::menu_openOrExit, {"Escape", "§"}, {8}},
                      PressesCase{"Default", Action::menu_exit, {"Backspace"}, {1}},
                      PressesCase{"Default", Action::map, {"M", "Tab"}, {4}},
                      PressesCase{"Default", Action::away, {"ArrowUp"}, {12}},
                      PressesCase{"Default", Action::towards, {"ArrowDown"}, {13}},
                      PressesCase{"Default", Action::left, {"ArrowLeft"}, {14}},
                      PressesCase{"Default", Action::right, {"ArrowRight"}, {15}},
                      PressesCase{"Default", Action::lookShift, {"C"}, {5}},
                      PressesCase{"Default", Action::lookUp, {"I"}, {}},
                      PressesCase{"Default", Action::lookDown, {"K"}, {}},
                      PressesCase{"Default", Action::lookLeft, {"J"}, {}},
                      PressesCase{"Default", Action::lookRight, {"L"}, {}},
                      PressesCase{"Default", Action::pageUp, {"PageUp"}, {}},
                      PressesCase{"Default", Action::pageDown, {"PageDown"}, {}},
                      PressesCase{"Default", Action::home, {"Home"}, {}},
                      PressesCase{"Default", Action::end, {"End"}, {}}));

// What each other preset changes against Default.
INSTANTIATE_TEST_SUITE_P(
    Others, PresetPressesTest,
    ::testing::Values(
        PressesCase{"ZX Spec", Action::jump, {" ", "M", "N", "B", "Alt", "`", "\\"}, {0, 3}},
        PressesCase{"ZX Spec", Action::carry, {" ", "Enter", "L", "K", "J", "`", "\\"}, {2, 3}},
        PressesCase{"ZX Spec", Action::fire, {"Shift", "Z", "X", "C", "V"}, {1}},
        PressesCase{"ZX Spec", Action::swop, {"S", "D", "F", "G"}, {}},
        PressesCase{"ZX Spec", Action::hold, {"H"}, {9}},
        PressesCase{"ZX Spec", Action::menu_select, {}, {0}},
        PressesCase{"ZX Spec", Action::lookShift, {}, {5}},
        PressesCase{"ZX Spec", Action::map, {"Tab"}, {4}},
        PressesCase{"ZX Spec", Action::swopZozo, {"["}, {6}},
        PressesCase{"ZX Spec", Action::swopViroz, {"]"}, {7}},
        PressesCase{"ZX Spec", Action::right, {"P", "7", "ArrowRight"}, {15}},
        PressesCase{"ZX Spec", Action::away, {"Q", "9", "ArrowUp"}, {12}},
        PressesCase{"ZX Spec", Action::lookUp, {}, {}},
        PressesCase{"Amiga", Action::jump, {"F5", "`", "Z", "\\"}, {0, 3}},
        PressesCase{"Amiga", Action::carry, {"F3", "F5", "Shift", "`", "Z", "\\"}, {2, 3}},
        PressesCase{"Amiga", Action::fire, {" ", "D"}, {1}},
        PressesCase{"Amiga", Action::swop, {"F1", "Enter"}, {}},
        PressesCase{"Amiga", Action::hold, {"H", "P"}, {9}},
        PressesCase{"Amiga", Action::lookShift, {}, {5}},
        PressesCase{"MAME", Action::jump, {"Control", "Shift", "\\"}, {}},
        PressesCase{"MAME", Action::carry, {"Alt", "Shift", "\\"}, {}},
        PressesCase{"MAME", Action::fire, {" "}, {}},
        PressesCase{"MAME", Action::swop, {"1", "Enter"}, {}},
        PressesCase{"MAME", Action::hold, {"5", "P"}, {}},
        PressesCase{"MAME", Action::menu_openOrExit, {"Z", "`", "Tab", "Escape", "§"}, {}},
        PressesCase{"MAME", Action::lookShift, {"X"}, {}},
        PressesCase{"MAME", Action::lookUp, {"R"}, {}},
        PressesCase{"MAME", Action::lookDown, {"F"}, {}},
        PressesCase{"MAME", Action::lookLeft, {"D"}, {}},
        PressesCase{"MAME", Action::lookRight, {"G"}, {}},
        PressesCase{"MAME", Action::swopZozo, {"A", "["}, {}},
        PressesCase{"MAME", Action::swopViroz, {"S", "]"}, {}},
        PressesCase{"MAME", Action::map, {"M"}, {}},
        PressesCase{"MAME", Action::away, {"ArrowUp"}, {}},
        PressesCase{"WASD", Action::away, {"W", "ArrowUp"}, {12}},
        PressesCase{"WASD", Action::towards, {"S", "ArrowDown"}, {13}},
        PressesCase{"WASD", Action::left, {"A", "ArrowLeft"}, {14}},
        PressesCase{"WASD", Action::right, {"D", "ArrowRight"}, {15}},
        PressesCase{"WASD", Action::jump, {" ", "F", "P", "`", "Z", "\\"}, {0, 3}},
        PressesCase{"WASD", Action::carry, {"Shift", "F", "I", "P", "`", "Z", "\\"}, {2, 3}},
        PressesCase{"WASD", Action::fire, {"E", "O", "Control"}, {1}},
        PressesCase{"WASD", Action::swop, {"Q", "Enter"}, {}},
        PressesCase{"WASD", Action::hold, {"H"}, {9}},
        PressesCase{"WASD", Action::swopZozo, {"["}, {6}},
        PressesCase{"WASD", Action::swopViroz, {"]"}, {7}},
        PressesCase{"🕹 8b kbd", Action::away, {"C", "ArrowUp"}, {12}},
        PressesCase{"🕹 8b kbd", Action::towards, {"D", "ArrowDown"}, {13}},
        PressesCase{"🕹 8b kbd", Action::left, {"E", "ArrowLeft"}, {14}},
        PressesCase{"🕹 8b kbd", Action::right, {"F", "ArrowRight"}, {15}},
        PressesCase{"🕹 8b kbd", Action::jump, {"J", "H", " ", "`", "Z", "\\"}, {0, 3}},
        PressesCase{"🕹 8b kbd", Action::carry, {"G", "H", "Shift", "`", "Z", "\\"}, {2, 3}},
        PressesCase{"🕹 8b kbd", Action::fire, {"I"}, {1}},
        PressesCase{"🕹 8b kbd", Action::swop, {"M", "Enter"}, {}},
        PressesCase{"🕹 8b kbd", Action::hold, {"O", "P"}, {9}},
        PressesCase{"🕹 8b kbd", Action::menu_openOrExit, {"N", "Escape", "§"}, {8}},
        PressesCase{"🕹 8b kbd", Action::map, {"Tab"}, {4}},
        PressesCase{"🕹 8b U2c", Action::jump, {" ", "`", "Z", "\\"}, {0, 4}},
        PressesCase{"🕹 8b U2c", Action::carry, {"Shift", "`", "Z", "\\"}, {3, 4}},
        PressesCase{"🕹 8b U2c", Action::fire, {"D"}, {1}},
        PressesCase{"🕹 8b U2c", Action::map, {"M", "Tab"}, {6}},
        PressesCase{"🕹 8b U2c", Action::lookShift, {}, {7}},
        PressesCase{"🕹 8b U2c", Action::swopZozo, {"[", "A"}, {8}},
        PressesCase{"🕹 8b U2c", Action::swopViroz, {"]", "S"}, {9}},
        PressesCase{"🕹 8b U2c", Action::menu_openOrExit, {"Escape", "§"}, {10}},
        PressesCase{"🕹 8b U2c", Action::hold, {"P"}, {11}},
        PressesCase{"🕹 8b U2c", Action::toggleCrtFilter, {"F8", "T"}, {2}},
        PressesCase{"🕹 8b U2c", Action::toggleShowFps, {"F9"}, {5}},
        PressesCase{"🕹 8b U2c", Action::away, {"ArrowUp"}, {}},
        PressesCase{"🕹 8b U2c", Action::lookUp, {}, {}}));

// The expected stick axes and hat list for one preset. The four axis lists are given in the order
// x, y, xLook, yLook, the same fields the JSON form writes.
struct AxesCase {
  const char* preset;
  AssignmentAxes axes;
  // The expected radialAxes.xy list. In this file's cases only "🕹 8b U2c" has an entry.
  std::vector<GamepadIndex> hats;
};

// Only the preset name is printed, because AssignmentAxes has no printer of its own.
void PrintTo(const AxesCase& axes, std::ostream* out) { *out << axes.preset; }

class PresetAxesTest : public ::testing::TestWithParam<AxesCase> {};

// Compares all four axis lists together through AssignmentAxes' equality, and separately compares
// the hat list.
TEST_P(PresetAxesTest, GivesTheSticksAndHats) {
  const InputAssignment& assignment = presetAssignment(GetParam().preset);
  // The MAME case's empty braces mean all four axis lists must be empty. The U2c case differs from
  // the others only in using 5 for yLook.
  EXPECT_EQ(assignment.axes, GetParam().axes);
  EXPECT_EQ(assignment.radialAxes.xy, GetParam().hats);
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetAxesTest,
                         ::testing::Values(AxesCase{"Default", {{0}, {1}, {2}, {3}}, {}},
                                           AxesCase{"ZX Spec", {{0}, {1}, {2}, {3}}, {}},
                                           AxesCase{"Amiga", {{0}, {1}, {2}, {3}}, {}},
                                           AxesCase{"MAME", {}, {}},
                                           AxesCase{"WASD", {{0}, {1}, {2}, {3}}, {}},
                                           AxesCase{"🕹 8b kbd", {{0}, {1}, {2}, {3}}, {}},
                                           AxesCase{"🕹 8b U2c", {{0}, {1}, {2}, {5}}, {9}}));

// inputPresets() must keep this exact order, which means display order; names include emoji and
// are matched byte for byte.
TEST(PresetsTest, ComeInTableOrderWithTheirHints) {
  std::vector<std::string_view> names;
  for (const InputPreset& preset : inputPresets()) names.push_back(preset.name);
  EXPECT_THAT(names, ElementsAreArray({"Default", "ZX Spec", "Amiga", "MAME", "WASD", "🕹 8b kbd", "🕹 8b U2c"}));
  // Descriptions are checked verbatim, so any edit to a preset's hint text must update this line.
  EXPECT_EQ(presetNamed("Amiga")->description, "Closely matches Amiga version keys - heavy on the F-keys");
  // "Custom" is not a table entry, so presetNamed returns nullptr for it instead of throwing.
  EXPECT_EQ(presetNamed("Custom"), nullptr);
}

// Checks that MAME binds no buttons at all, which also covers actions that the Others cases leave
// out.
TEST(PresetsTest, MameHasNoGamepadButtonsAtAll) {
  // This iterates every ActionPresses in the assignment, so it covers all actions, including those
  // the parameterised cases skip.
  for (const ActionPresses& presses : presetAssignment("MAME").presses) EXPECT_THAT(presses.gamepadButtons, IsEmpty());
}

// With no stored assignment the player is on the Default preset, so the name is "Default" without
// any comparison.
TEST(AssignmentNameTest, IsDefaultWhileNothingIsStored) { EXPECT_EQ(assignmentName(std::nullopt), "Default"); }

// Each preset's own assignment must map back to that preset's name. This relies on no two presets
// having equal assignments, since otherwise the first match would win for both.
TEST(AssignmentNameTest, IsThePresetTheStoredAssignmentEquals) {
  for (const InputPreset& preset : inputPresets()) EXPECT_EQ(assignmentName(preset.assignment), preset.name);
}

// One extra key on top of Default makes the assignment equal no preset, so it has no name.
TEST(AssignmentNameTest, IsNoneForACustomAssignment) {
  InputAssignment custom = defaultInputAssignment();
  // The key is appended after Default's jump keys, so the change is an addition and not a
  // replacement.
  pressesOf(custom, Action::jump).keys.push_back(keyNamed("Q"));
  EXPECT_EQ(assignmentName(custom), std::nullopt);
}

}  // namespace
}  // namespace twinnel::input
