#include "world/campaign/natural_order.h"

#include <cstddef>

namespace twinnel::world {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The digit run starting at `start`, without its leading zeros.
std::string_view significantDigits(std::string_view text, std::size_t start, std::size_t& end) {
  end = start;
  while (end < text.size() && isDigit(text[end])) ++end;
  std::size_t first = start;
  while (first + 1 < end && text[first] == '0') ++first;
  return text.substr(first, end - first);
}

// Compares by value: a longer run of significant digits is a larger number.
int compareNumbers(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return left.size() < right.size() ? -1 : 1;
  return left.compare(right);
}

// A digit run sorts where its first digit would among other characters.
int naturalCompare(std::string_view left, std::string_view right) {
  std::size_t l = 0;
  std::size_t r = 0;
  while (l < left.size() && r < right.size()) {
    if (isDigit(left[l]) && isDigit(right[r])) {
      std::size_t leftEnd = 0;
      std::size_t rightEnd = 0;
      const int numbers = compareNumbers(significantDigits(left, l, leftEnd), significantDigits(right, r, rightEnd));
      if (numbers != 0) return numbers;
      l = leftEnd;
      r = rightEnd;
      continue;
    }
    const auto leftUnit = static_cast<unsigned char>(isDigit(left[l]) ? '0' : lowerAscii(left[l]));
    const auto rightUnit = static_cast<unsigned char>(isDigit(right[r]) ? '0' : lowerAscii(right[r]));
    if (leftUnit != rightUnit) return leftUnit < rightUnit ? -1 : 1;
    ++l;
    ++r;
  }
  const bool leftDone = l == left.size();
  const bool rightDone = r == right.size();
  if (leftDone != rightDone) return leftDone ? -1 : 1;
  return 0;
}

}  // namespace

bool NaturalLess::operator()(std::string_view left, std::string_view right) const noexcept {
  const int natural = naturalCompare(left, right);
  if (natural != 0) return natural < 0;
  return left < right;
}

}  // namespace twinnel::world
