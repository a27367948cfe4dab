#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "world/geometry/records.h"

namespace twinnel::world {

// The hash of a block position at 1/8-block resolution, from which generated item ids are made.
// Saved games refer to items by these ids, so it must never change.
std::uint32_t positionHash(const Xyz& blocks);

// The hash in base 36, lower case, no padding: (0, 0, 0) gives "111mivd".
std::string positionHashText(const Xyz& blocks);

// The id an item gets when its description stores none, before any collision suffix:
// type, "@" and the position hash, as in "wall@111mivd".
std::string generatedItemId(std::string_view type, const Xyz& blocks);

// The ids already given in one room, as the columnar decoding places items one by one.
class RoomItemIds {
 public:
  // Takes `id` as it is; false when the room already has it.
  bool claim(const std::string& id);

  // The generated id, followed by "~1", "~2", ... when the plain one is already taken.
  std::string nextGenerated(std::string_view type, const Xyz& blocks) const;
  std::string claimGenerated(std::string_view type, const Xyz& blocks);

 private:
  // A generated id as its base and suffix number; 0 stands for no suffix.
  struct Candidate {
    std::string base;
    std::uint64_t suffix = 0;
    std::string id() const;
  };
  Candidate firstFree(std::string_view type, const Xyz& blocks) const;

  std::unordered_set<std::string> taken_;
  // The suffix from which to resume the search for each colliding base id: ids are only ever
  // added, so every suffix below it is still taken, and many items at one spot stay linear.
  std::unordered_map<std::string, std::uint64_t> nextSuffix_;
};

}  // namespace twinnel::world
