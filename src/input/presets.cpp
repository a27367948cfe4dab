/*
 * Builds the input presets once, each stacked from layers of assignments that layerAssignments
 * combines in order. keyLayer turns tables of key names into assignments, and padLayer turns a
 * PadLayout into gamepad buttons and stick and hat axes. inputPresets builds the array on first
 * use. defaultInputAssignment is its first entry. assignmentName maps a stored assignment back to
 * a preset by equality.
 */
#include "input/presets.h"

#include <vector>

#include "input/assignment_layers.h"

namespace twinnel::input {

namespace {

// Names that read poorly inside a table of quoted keys.
constexpr std::string_view kSpace = " ";
constexpr std::string_view kBacktick = "`";
constexpr std::string_view kBackslash = "\\";

// One row of a key table: an action and the key names that trigger it, by their names in the key
// table.
struct KeyBinding {
  Action action;
  std::vector<std::string_view> keys;
};

// keyNamed throws on a name outside the key table, so a misspelt entry throws when the presets are
// first built. Keys are appended in the listed order. Actions not listed keep empty lists.
InputAssignment keyLayer(const std::vector<KeyBinding>& bindings) {
  InputAssignment layer;
  for (const auto& [action, keys] : bindings) {
    for (const std::string_view key : keys) pressesOf(layer, action).keys.push_back(keyNamed(key));
  }
  return layer;
}

// The default keys, apart from the look keys and lookShift's C.
InputAssignment baseKeys() {
  // Several keys serve more than one action: backtick, Z and the backslash trigger both jump and
  // carry, and Enter triggers both swop and menu_select.
  return keyLayer({
      {Action::jump, {kSpace, kBacktick, "Z", kBackslash}},
      {Action::fire, {"D"}},
      {Action::carry, {"Shift", kBacktick, "Z", kBackslash}},
      {Action::swop, {"Enter"}},
      {Action::swopZozo, {"[", "A"}},
      {Action::swopViroz, {"]", "S"}},
      {Action::hold, {"P"}},
      {Action::cycleSprites, {"F10"}},
      {Action::toggleCrtFilter, {"F8", "T"}},
      {Action::cycleResolution, {"0"}},
      {Action::toggleShowFps, {"F9"}},
      {Action::rotateCameraClockwise, {"."}},
      {Action::rotateCameraAnticlockwise, {","}},
      {Action::menu_select, {"Enter"}},
      {Action::menu_openOrExit, {"Escape", "§"}},
      {Action::menu_exit, {"Backspace"}},
      {Action::map, {"M", "Tab"}},
      {Action::away, {"ArrowUp"}},
      {Action::towards, {"ArrowDown"}},
      {Action::left, {"ArrowLeft"}},
      {Action::right, {"ArrowRight"}},
      {Action::pageUp, {"PageUp"}},
      {Action::pageDown, {"PageDown"}},
      {Action::home, {"Home"}},
      {Action::end, {"End"}},
  });
}

// Only the first preset stacks this layer.
InputAssignment lookKeys() {
  return keyLayer({
      {Action::lookUp, {"I"}},
      {Action::lookDown, {"K"}},
      {Action::lookLeft, {"J"}},
      {Action::lookRight, {"L"}},
      {Action::lookShift, {"C"}},
  });
}

// Button indices for the four d-pad directions.
struct DpadButtons {
  GamepadIndex up;
  GamepadIndex down;
  GamepadIndex left;
  GamepadIndex right;
};

// Where a pad puts each role. The l3 and r3 roles have no buttons in the standard layout.
struct PadLayout {
  // Each field is the index the pad reports for that role. Buttons and axes are separate arrays,
  // so one number can name both a button and an axis: the non-standard layout uses 2 as its l3Role
  // button and as its right stick X axis.
  GamepadIndex a, b, x, y;
  GamepadIndex lb, rb, lt, rt;
  GamepadIndex select, start;
  // When these are absent, padLayer gives toggleCrtFilter and toggleShowFps no pad buttons.
  std::optional<GamepadIndex> l3Role, r3Role;
  // Without d-pad buttons, the direction actions get no pad buttons from padLayer.
  std::optional<DpadButtons> dpad;
  GamepadIndex leftStickX, leftStickY, rightStickX, rightStickY;
  // A hat axis reports all eight d-pad directions as one value and goes to radialAxes.
  std::optional<GamepadIndex> hatAxis;
};

// Standard mapping: face buttons 0 to 3, shoulders and triggers 4 to 7, select and start 8 and 9,
// d-pad 12 to 15, sticks on axes 0 to 3.
constexpr PadLayout kStandardPad{
    .a = 0, .b = 1, .x = 2, .y = 3, .lb = 4, .rb = 5, .lt = 6, .rt = 7, .select = 8, .start = 9,
    .l3Role = std::nullopt, .r3Role = std::nullopt, .dpad = DpadButtons{12, 13, 14, 15},
    .leftStickX = 0, .leftStickY = 1, .rightStickX = 2, .rightStickY = 3, .hatAxis = std::nullopt};

// The 8BitDo Ultimate 2C Wired on systems that do not map it to the standard layout.
constexpr PadLayout kUltimate2cWiredPad{
    .a = 0, .b = 1, .x = 3, .y = 4, .lb = 6, .rb = 7, .lt = 8, .rt = 9, .select = 10, .start = 11,
    .l3Role = 2, .r3Role = 5, .dpad = std::nullopt,
    .leftStickX = 0, .leftStickY = 1, .rightStickX = 2, .rightStickY = 5, .hatAxis = 9};

// give replaces an action's list rather than appending. Some buttons serve two actions: y triggers
// jump and carry, a triggers jump and menu_select, and b triggers fire and menu_exit.
InputAssignment padLayer(const PadLayout& pad) {
  InputAssignment layer;
  const auto give = [&layer](Action action, std::vector<GamepadIndex> buttons) {
    pressesOf(layer, action).gamepadButtons = std::move(buttons);
  };
  if (pad.dpad) {
    give(Action::away, {pad.dpad->up});
    give(Action::towards, {pad.dpad->down});
    give(Action::left, {pad.dpad->left});
    give(Action::right, {pad.dpad->right});
  }
  give(Action::jump, {pad.a, pad.y});
  give(Action::carry, {pad.x, pad.y});
  give(Action::fire, {pad.b});
  give(Action::lookShift, {pad.rb});
  give(Action::swopZozo, {pad.lt});
  give(Action::swopViroz, {pad.rt});
  give(Action::hold, {pad.start});
  give(Action::menu_select, {pad.a});
  give(Action::menu_exit, {pad.b});
  give(Action::menu_openOrExit, {pad.select});
  give(Action::map, {pad.lb});
  if (pad.l3Role) give(Action::toggleCrtFilter, {*pad.l3Role});
  if (pad.r3Role) give(Action::toggleShowFps, {*pad.r3Role});
  // Each stick direction gets exactly one axis index.
  layer.axes = {.x = {pad.leftStickX}, .y = {pad.leftStickY}, .xLook = {pad.rightStickX}, .yLook = {pad.rightStickY}};
  if (pad.hatAxis) layer.radialAxes.xy = {*pad.hatAxis};
  return layer;
}

// The digits 6 to 9 steer as well as the letters, and Space triggers both jump and carry.
InputAssignment zxSpectrumKeys() {
  return keyLayer({
      {Action::right, {"P", "7"}},
      {Action::towards, {"A", "8"}},
      {Action::left, {"O", "6"}},
      {Action::away, {"Q", "9"}},
      {Action::jump, {kSpace, "M", "N", "B", "Alt"}},
      {Action::carry, {kSpace, "Enter", "L", "K", "J"}},
      {Action::fire, {"Shift", "Z", "X", "C", "V"}},
      {Action::swop, {"S", "D", "F", "G"}},
      {Action::hold, {"H"}},
  });
}

// F5 triggers both carry and jump.
InputAssignment amigaKeys() {
  return keyLayer({
      {Action::carry, {"F3", "F5"}},
      {Action::fire, {kSpace}},
      {Action::jump, {"F5"}},
      {Action::swop, {"F1"}},
      {Action::hold, {"H"}},
  });
}

// Arcade cabinets wire their panels to keys: player 1's joystick to the arrows, buttons 1 to 6
// to Control, Alt, Space, Shift, Z and X, start to 1 and coin to 5.
InputAssignment mamePlayerOnePanel() {
  // Shift, wired as button 4, triggers both jump and carry.
  return keyLayer({
      {Action::away, {"ArrowUp"}},
      {Action::towards, {"ArrowDown"}},
      {Action::left, {"ArrowLeft"}},
      {Action::right, {"ArrowRight"}},
      {Action::jump, {"Control", "Shift"}},
      {Action::carry, {"Alt", "Shift"}},
      {Action::fire, {kSpace}},
      {Action::swop, {"1"}},
      {Action::hold, {"5"}},
      {Action::menu_openOrExit, {"Z"}},
      {Action::lookShift, {"X"}},
  });
}

// Player 2's joystick is R, F, D and G; its first two buttons are A and S.
InputAssignment mamePlayerTwoPanel() {
  // The second panel drives looking and the two swop actions.
  return keyLayer({
      {Action::lookUp, {"R"}},
      {Action::lookDown, {"F"}},
      {Action::lookLeft, {"D"}},
      {Action::lookRight, {"G"}},
      {Action::swopZozo, {"A"}},
      {Action::swopViroz, {"S"}},
  });
}

InputAssignment wasdKeys() {
  return keyLayer({
      {Action::right, {"D"}},
      {Action::towards, {"S"}},
      {Action::left, {"A"}},
      {Action::away, {"W"}},
      {Action::jump, {kSpace, "F", "P"}},
      {Action::carry, {"Shift", "F", "I", "P"}},
      {Action::fire, {"E", "O", "Control"}},
      {Action::swop, {"Q"}},
      {Action::hold, {"H"}},
  });
}

// 8BitDo pads in keyboard mode send keys instead of buttons. Their lb sends K, which is unused.
InputAssignment eightBitDoKeyboardModeKeys() {
  // Each name is the key the pad sends for that button, so the table below reads by button role.
  constexpr std::string_view up = "C", down = "D", left = "E", right = "F";
  constexpr std::string_view a = "J", b = "G", y = "H", x = "I", rb = "M", start = "O", select = "N";
  return keyLayer({
      {Action::away, {up}},
      {Action::towards, {down}},
      {Action::left, {left}},
      {Action::right, {right}},
      {Action::jump, {a, y}},
      {Action::carry, {b, y}},
      {Action::fire, {x}},
      {Action::swop, {rb}},
      {Action::hold, {start}},
      {Action::menu_openOrExit, {select}},
  });
}

// layersFirstToLast is handed to layerAssignments in the order given.
InputPreset preset(std::string_view name, std::string_view description,
                   const std::vector<InputAssignment>& layersFirstToLast) {
  return {name, description, layerAssignments(layersFirstToLast)};
}

// standardPad is built once and stacked into the five presets that use it.
std::array<InputPreset, kPresetCount> buildPresets() {
  const InputAssignment standardPad = padLayer(kStandardPad);
  return {
      preset("Default", "Combined key and joystick/gamepad assignment, should work on most setups",
             {baseKeys(), standardPad, lookKeys()}),
      preset("ZX Spec", "Classic 8-bit home-computer key layout", {baseKeys(), standardPad, zxSpectrumKeys()}),
      preset("Amiga", "Closely matches Amiga version keys - heavy on the F-keys",
             {baseKeys(), standardPad, amigaKeys()}),
      // No gamepad layer: a cabinet has only its panels.
      preset("MAME", "Arcade-style control panels",
             {baseKeys(), keyLayer({{Action::menu_openOrExit, {kBacktick, "Tab"}}}),
              mamePlayerOnePanel(), mamePlayerTwoPanel()}),
      preset("WASD", "Modern, minimalist WASD key layout", {baseKeys(), standardPad, wasdKeys()}),
      preset("🕹 8b kbd",
             "8bitdo controllers in keyboard mode (identifies to OS as a keyboard). They work as controllers "
             "even on phones that don’t support controllers",
             {baseKeys(), standardPad, eightBitDoKeyboardModeKeys()}),
      preset("🕹 8b U2c",
             "8Bitdo Ultimate 2c Wired reports in a non-standard way on some systems - use this if you have "
             "this controller and it doesn't work as expected",
             {baseKeys(), padLayer(kUltimate2cWiredPad)}),
  };
}

}  // namespace

const std::array<InputPreset, kPresetCount>& inputPresets() {
  // A function-local static is initialised once, on the first call, and that initialisation is
  // thread-safe in C++11 and later.
  static const std::array<InputPreset, kPresetCount> presets = buildPresets();
  return presets;
}

const InputPreset* presetNamed(std::string_view name) {
  for (const InputPreset& candidate : inputPresets()) {
    // Matches the exact name and returns the first match, or nullptr when no preset matches.
    if (candidate.name == name) return &candidate;
  }
  return nullptr;
}

// Moving another preset to the front would change both this default and the tracker's fallback
// when its settings hold no assignment.
const InputAssignment& defaultInputAssignment() { return inputPresets().front().assignment; }

std::optional<std::string_view> assignmentName(const std::optional<InputAssignment>& stored) {
  // With nothing stored, the first preset's name is reported. Equality is defaulted and compares
  // every list in order, so the same keys listed in a different order match no preset and give
  // none.
  if (!stored) return inputPresets().front().name;
  for (const InputPreset& candidate : inputPresets()) {
    if (candidate.assignment == *stored) return candidate.name;
  }
  return std::nullopt;
}

}  // namespace twinnel::input
