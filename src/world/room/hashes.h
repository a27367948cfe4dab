#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "world/geometry/records.h"

// The only sources of chance in the game: the same inputs always give the same values, so a
// room replays identically from the same state and inputs.

namespace twinnel::world {

// Of a position in pixels and any further numbers, at 1/8-pixel resolution; in [0, 1).
double hashOfPosition(const Xyz& pixels, std::initializer_list<double> further = {});

// Of the last nine UTF-16 code units of UTF-8 text; in [0, 1].
double hashOfText(std::string_view utf8);

// Of a time in milliseconds, down to fractions of a millisecond; in [0, 1).
double hashOfTime(double time);

// The phase of copy `index` of a repeated sprite, spread by the golden ratio; in [0, 1).
double phaseStep(std::optional<double> phase, double index);

}  // namespace twinnel::world
