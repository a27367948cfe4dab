#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "input/key.h"

// The keys held, in the order they were pressed, each with an ever-increasing press number.
// Capacity is fixed so copying it into a snapshot never allocates; keyboards report far fewer
// simultaneous keys, and a press beyond capacity is dropped.

namespace twinnel::input {

struct HeldKey {
  Key key;
  std::uint64_t pressNumber = 0;
};

class HeldKeys {
 public:
  static constexpr std::size_t kCapacity = 16;

  // A key already held keeps its place and press number.
  void press(Key key);
  void release(Key key);
  void clear() { count_ = 0; }

  bool contains(Key key) const;
  std::optional<std::uint64_t> pressNumberOf(Key key) const;
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  const HeldKey* begin() const { return keys_.data(); }
  const HeldKey* end() const { return keys_.data() + count_; }

 private:
  std::array<HeldKey, kCapacity> keys_{};
  std::size_t count_ = 0;
  std::uint64_t nextPressNumber_ = 1;
};

}  // namespace twinnel::input
