#pragma once

#include <string_view>

namespace twinnel::world {

// Orders room ids as people read them: a run of digits compares by its numeric value, so
// "ruradorari2" precedes "ruradorari10", and letters compare without regard to case. Ids that
// this still finds equal ("a01" and "a1", "Hall" and "hall") are ordered by their plain code
// units, so distinct ids never compare equal and a map keyed this way never merges two rooms.
struct NaturalLess {
  using is_transparent = void;
  bool operator()(std::string_view left, std::string_view right) const noexcept;
};

}  // namespace twinnel::world
