#pragma once

#include <utility>

namespace twinnel::world {

// A configuration value that descriptions may leave out. `value` always holds what the game
// uses (the default when the description is silent); `written` remembers whether the
// description gave it, so writing the description back leaves out what it left out.
template <typename T>
struct Defaulted {
  T value{};
  bool written = false;

  constexpr Defaulted() = default;
  // Giving a value writes it, as a description that names the field.
  constexpr Defaulted(T given) : value(std::move(given)), written(true) {}

  constexpr const T& operator*() const { return value; }
};

// The default of a field, as the description leaves it unwritten.
template <typename T>
constexpr Defaulted<T> byDefault(T value) {
  Defaulted<T> field;
  field.value = std::move(value);
  return field;
}

}  // namespace twinnel::world
