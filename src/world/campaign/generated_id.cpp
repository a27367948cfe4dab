/*
 * Makes position-based item ids and hands them out uniquely within a room. A block position is
 * hashed to 32 bits and written in base 36 after the type and "@". RoomItemIds appends "~1", "~2",
 * ... when that id is taken, and remembers for each base where to resume.
 */
#include "world/campaign/generated_id.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "world/hash_steps.h"

namespace twinnel::world {

std::uint32_t positionHash(const Xyz& blocks) {
  std::uint32_t hash = kHashOffsetBasis;
  for (const double component : {blocks.x, blocks.y, blocks.z}) {
    hash = mixHash(hash, hashEighths(component), kPositionHashPrime);
  }
  return hash;
}

std::string positionHashText(const Xyz& blocks) {
  constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::uint32_t hash = positionHash(blocks);
  // Eight characters are enough: the largest 32-bit value needs seven base-36 digits.
  std::array<char, 8> reversed{};
  std::size_t length = 0;
  do {
    reversed[length++] = kDigits[hash % 36];
    hash /= 36;
  } while (hash > 0);
  // Digits come out least significant first, so the filled part is read backwards.
  return {std::make_reverse_iterator(reversed.begin() + static_cast<std::ptrdiff_t>(length)), reversed.rend()};
}

std::string generatedItemId(std::string_view type, const Xyz& blocks) {
  std::string id(type);
  id += '@';
  id += positionHashText(blocks);
  return id;
}

bool RoomItemIds::claim(const std::string& id) { return taken_.insert(id).second; }

RoomItemIds::Candidate RoomItemIds::firstFree(std::string_view type, const Xyz& blocks) const {
  Candidate candidate{generatedItemId(type, blocks), 0};
  if (!taken_.contains(candidate.base)) return candidate;
  const auto hint = nextSuffix_.find(candidate.base);
  candidate.suffix = hint == nextSuffix_.end() ? 1 : hint->second;
  while (taken_.contains(candidate.id())) ++candidate.suffix;
  return candidate;
}

std::string RoomItemIds::Candidate::id() const {
  return suffix == 0 ? base : base + '~' + std::to_string(suffix);
}

std::string RoomItemIds::nextGenerated(std::string_view type, const Xyz& blocks) const {
  return firstFree(type, blocks).id();
}

std::string RoomItemIds::claimGenerated(std::string_view type, const Xyz& blocks) {
  const Candidate candidate = firstFree(type, blocks);
  std::string id = candidate.id();
  taken_.insert(id);
  // Three items of one type at one spot get base, base~1 and base~2; after the second, nextSuffix_
  // holds 2, so the third tests only base~2.
  if (candidate.suffix > 0) nextSuffix_[candidate.base] = candidate.suffix + 1;
  return id;
}

}  // namespace twinnel::world
