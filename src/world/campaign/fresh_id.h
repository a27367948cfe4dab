#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace twinnel::world {

// The short prefix of ids the program invents for items of `type` ("b" for block, "pl" for
// player, ...), or nothing for a type that has none.
std::optional<std::string_view> shortIdPrefix(std::string_view type);

// The prefix itself for 0, else the prefix followed by the number: "b", "b1", "b2", ...
std::string numberedId(std::string_view prefix, std::uint64_t number);

// The first of prefix, prefix + "1", prefix + "2", ... for which `isTaken` is false; `isTaken`
// answers whether the room's items already have that id.
template <class IsTaken>
std::string freshItemId(std::string_view prefix, IsTaken&& isTaken) {
  std::string id(prefix);
  for (std::uint64_t number = 1; isTaken(id); ++number) id = numberedId(prefix, number);
  return id;
}

// The ids freshItemId would give one after another to a pass that adds many items to a room,
// without searching again from the prefix each time: n items cost about n look-ups, not n².
// The pass tells it of every id it frees, and the room gains no other ids meanwhile.
class FreshIds {
 public:
  FreshIds(std::string_view prefix, std::function<bool(const std::string&)> isTaken);

  // The id for the next item, which the pass then gives to it.
  std::string next();
  void freed(std::string_view id);

 private:
  std::string prefix_;
  std::function<bool(const std::string&)> isTaken_;
  // Every number below is taken but for those freed since the scan passed them.
  std::uint64_t scanFrom_ = 0;
  std::set<std::uint64_t> freed_;
};

}  // namespace twinnel::world
