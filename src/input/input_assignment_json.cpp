/*
 * Converts keys and input assignments to and from nlohmann JSON. Keys travel by name. Writing
 * emits every action and every axis list. Reading starts from the default preset and overwrites
 * only the fields present, finding actions by name and axis lists through kAxisFields, so a
 * partial record keeps the defaults for the rest.
 */
#include "input/input_assignment_json.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "input/action.h"
#include "input/presets.h"

namespace twinnel::input {

using nlohmann::json;

namespace {

// Pairs a JSON field name with a pointer to the AssignmentAxes member it fills.
struct AxisField {
  const char* name;
  std::vector<GamepadIndex> AssignmentAxes::*list;
};

// Writing and reading both loop over this table, so the four stick lists always use the same names
// in both directions.
constexpr std::array<AxisField, 4> kAxisFields = {{
    {"x", &AssignmentAxes::x},
    {"y", &AssignmentAxes::y},
    {"xLook", &AssignmentAxes::xLook},
    {"yLook", &AssignmentAxes::yLook},
}};

// Overwrites `value` only when the field is present; throws nlohmann's type error when `record`
// is not an object.
template <typename Value>
void readIfPresent(const json& record, const char* field, Value& value) {
  const auto& object = record.get_ref<const json::object_t&>();
  if (const auto found = object.find(field); found != object.end()) found->second.get_to(value);
}

void readPresses(const json& in, ActionPresses& presses) {
  readIfPresent(in, "keys", presses.keys);
  readIfPresent(in, "gamepadButtons", presses.gamepadButtons);
}

}  // namespace

void to_json(json& out, const Key& key) { out = std::string(keyName(key)); }

// get_ref throws nlohmann's type error for a non-string, and keyNamed throws Error for a name
// outside the key table.
void from_json(const json& in, Key& key) { key = keyNamed(in.get_ref<const std::string&>()); }

void to_json(json& out, const InputAssignment& assignment) {
  json presses = json::object();
  for (const Action action : kAllActions) {
    const ActionPresses& entry = pressesOf(assignment, action);
    presses[std::string(actionName(action))] = {{"keys", entry.keys}, {"gamepadButtons", entry.gamepadButtons}};
  }
  json axes = json::object();
  for (const auto& field : kAxisFields) axes[field.name] = assignment.axes.*field.list;
  out = {{"presses", std::move(presses)}, {"axes", std::move(axes)}, {"radialAxes", {{"xy", assignment.radialAxes.xy}}}};
}

void from_json(const json& in, InputAssignment& assignment) {
  // Resetting first means a field absent from `in` takes the default rather than whatever
  // `assignment` held before; a record with only "axes" still gets the default presses.
  assignment = defaultInputAssignment();
  const auto& object = in.get_ref<const json::object_t&>();
  if (const auto presses = object.find("presses"); presses != object.end()) {
    for (const auto& [name, entry] : presses->second.get_ref<const json::object_t&>()) {
      // A present list replaces the default list whole, without merging: {"jump": {"keys": ["X"]}}
      // leaves jump with just X while its gamepad buttons stay the default ones.
      if (const auto action = actionFromName(name)) readPresses(entry, pressesOf(assignment, *action));
    }
  }
  if (const auto axes = object.find("axes"); axes != object.end()) {
    for (const auto& field : kAxisFields) readIfPresent(axes->second, field.name, assignment.axes.*field.list);
  }
  if (const auto radialAxes = object.find("radialAxes"); radialAxes != object.end()) {
    readIfPresent(radialAxes->second, "xy", assignment.radialAxes.xy);
  }
}

}  // namespace twinnel::input
