/*
 * Derives repeatable pseudo-random numbers from positions, text, times and copy indices by folding
 * values through mixHash, starting from kHashOffsetBasis. Text is first decoded from UTF-8 into
 * UTF-16 code units, and a nine-slot ring keeps only the last nine, so only the tail of the text
 * affects its hash. The functions share no state.
 */
#include "world/room/hashes.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "world/hash_steps.h"

namespace twinnel::world {

namespace {

constexpr std::uint32_t kTextPrime = 1540483477u;
constexpr double kLargestHash = 4294967295.0;
constexpr std::size_t kHashedCodeUnits = 9;
constexpr double kGoldenRatioFraction = 0.618033988749895;

// The UTF-16 code units of the text, of which only the last nine are kept. Malformed bytes
// count as U+FFFD, as a decoder would show them.
struct LastCodeUnits {
  std::array<std::uint16_t, kHashedCodeUnits> ring{};
  std::size_t count = 0;

  // The count keeps rising past nine and slot count mod 9 is overwritten. After 12 units, slots
  // hold units 3 to 11, and the oldest sits in slot 12 % 9 = 3.
  void push(std::uint16_t unit) { ring[count++ % kHashedCodeUnits] = unit; }
  void pushCodePoint(std::uint32_t codePoint) {
    if (codePoint < 0x10000) {
      push(static_cast<std::uint16_t>(codePoint));
      return;
    }
    codePoint -= 0x10000;
    // Code points above the basic plane become a surrogate pair. For example, U+1F600 gives
    // 0xF600, which splits into 0xD83D and 0xDE00.
    push(static_cast<std::uint16_t>(0xD800 + (codePoint >> 10)));
    push(static_cast<std::uint16_t>(0xDC00 + (codePoint & 0x3FF)));
  }
};

LastCodeUnits lastCodeUnits(std::string_view utf8) {
  constexpr std::uint32_t kReplacement = 0xFFFD;
  LastCodeUnits units;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // A continuation byte or a lead of 0xF8 and above gets length 0, which becomes a replacement.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text also becomes a replacement, and only its lead byte
    // is consumed.
    if (length == 0 || i + length > utf8.size()) {
      units.pushCodePoint(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three and 0x07 for
    // four.
    std::uint32_t codePoint = length == 1 ? lead : lead & (0xFFu >> (length + 1));
    bool valid = true;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = valid && (next >> 6) == 0x2;
      codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    units.pushCodePoint(valid ? codePoint : kReplacement);
    // On a bad continuation only the lead is skipped, so the byte that broke the sequence is read
    // again as a lead.
    i += valid ? length : 1;
  }
  return units;
}

}  // namespace

double hashOfPosition(const Xyz& pixels, std::initializer_list<double> further) {
  std::uint32_t hash = kHashOffsetBasis;
  for (const double component : {pixels.x, pixels.y, pixels.z}) {
    hash = mixHash(hash, hashEighths(component), kPositionHashPrime);
  }
  for (const double number : further) hash = mixHash(hash, hashEighths(number), kPositionHashPrime);
  return hash / kTwoToThe32;
}

double hashOfText(std::string_view utf8) {
  const LastCodeUnits units = lastCodeUnits(utf8);
  const std::size_t kept = std::min(units.count, kHashedCodeUnits);
  std::uint32_t hash = kHashOffsetBasis;
  // The loop walks the kept logical indices oldest first, and k % 9 finds each slot. Empty text
  // mixes nothing and hashes the offset basis alone.
  for (std::size_t k = units.count - kept; k < units.count; ++k) {
    hash = mixHash(hash, units.ring[k % kHashedCodeUnits], kTextPrime);
  }
  // Unlike the other functions, this divides by the largest 32-bit value, so the result can reach
  // exactly 1.
  return hash / kLargestHash;
}

double hashOfTime(double time) {
  const double whole = std::floor(time);
  // The remainder keeps the sign of the time, so negative times hash their fraction negated.
  const double fraction = std::floor(std::fmod(time, 1.0) * kTwoToThe32);
  std::uint32_t hash = mixHash(kHashOffsetBasis, wrap32(whole), kPositionHashPrime);
  hash = mixHash(hash, wrap32(fraction), kPositionHashPrime);
  return hash / kTwoToThe32;
}

double phaseStep(std::optional<double> phase, double index) {
  // A missing phase counts as 0. Subtracting the floor keeps the fractional part, so phase 0.5 at
  // index 1 gives 1.118..., which steps to 0.118....
  const double stepped = phase.value_or(0) + index * kGoldenRatioFraction;
  return stepped - std::floor(stepped);
}

}  // namespace twinnel::world
