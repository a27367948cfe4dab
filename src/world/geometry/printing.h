#pragma once

#include <iosfwd>
#include <string>

#include "world/geometry/axes.h"
#include "world/geometry/directions.h"
#include "world/geometry/records.h"

// Readable forms of the geometry records for logs and test failures. Numbers are written in
// their shortest exact form, so two values that print alike are equal.

namespace twinnel::world {

// A number in its shortest exact form, as in generated ids: "1000", "16.5".
std::string shortestNumberText(double value);

std::ostream& operator<<(std::ostream& out, const Xyz& vector);
std::ostream& operator<<(std::ostream& out, const Xy& vector);
std::ostream& operator<<(std::ostream& out, const Box& box);
std::ostream& operator<<(std::ostream& out, const PartialXyz& vector);
std::ostream& operator<<(std::ostream& out, const PartialXy& vector);
std::ostream& operator<<(std::ostream& out, Axis axis);
std::ostream& operator<<(std::ostream& out, DirectionXyz direction);
std::ostream& operator<<(std::ostream& out, DirectionXy8 direction);
std::ostream& operator<<(std::ostream& out, DirectionXy4 direction);

}  // namespace twinnel::world
