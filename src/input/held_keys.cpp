/*
 * Keeps the held keys in a fixed array in press order. Press appends each new key with the next
 * press number. Release finds the key and shifts later entries down. Lookups scan only the first
 * count_ entries through begin and end.
 */
#include "input/held_keys.h"

#include <algorithm>

namespace twinnel::input {

void HeldKeys::press(Key key) {
  // A press at capacity is lost, so a later release of that key finds nothing and does nothing.
  if (contains(key) || count_ == kCapacity) return;
  keys_[count_++] = {key, nextPressNumber_++};
}

void HeldKeys::release(Key key) {
  const auto held = std::find_if(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(count_),
                                 [key](const HeldKey& entry) { return entry.key == key; });
  if (held == keys_.begin() + static_cast<std::ptrdiff_t>(count_)) return;
  // Shifting down keeps the rest in press order.
  std::copy(held + 1, keys_.begin() + static_cast<std::ptrdiff_t>(count_), held);
  --count_;
}

bool HeldKeys::contains(Key key) const { return pressNumberOf(key).has_value(); }

std::optional<std::uint64_t> HeldKeys::pressNumberOf(Key key) const {
  for (const HeldKey& entry : *this) {
    if (entry.key == key) return entry.pressNumber;
  }
  return std::nullopt;
}

}  // namespace twinnel::input
