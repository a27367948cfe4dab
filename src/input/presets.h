#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "input/input_assignment.h"

namespace twinnel::input {

struct InputPreset {
  std::string_view name;
  // Shown as the preset's hint.
  std::string_view description;
  InputAssignment assignment;
};

inline constexpr std::size_t kPresetCount = 7;

// Default, ZX Spec, Amiga, MAME, WASD, 🕹 8b kbd, 🕹 8b U2c: the order in which names are matched.
const std::array<InputPreset, kPresetCount>& inputPresets();

const InputPreset* presetNamed(std::string_view name);

// What applies while the player has stored no assignment.
const InputAssignment& defaultInputAssignment();

// "Default" while nothing is stored; otherwise the first preset equal to the stored assignment,
// or none for a custom one.
std::optional<std::string_view> assignmentName(const std::optional<InputAssignment>& stored);

}  // namespace twinnel::input
