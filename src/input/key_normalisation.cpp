#include "input/key_normalisation.h"

#include <array>
#include <cstddef>

namespace twinnel::input {

namespace {

constexpr std::string_view kNumpadPrefix = "Numpad";

// The longest recognised name is short; anything longer cannot match, prefixed or not.
constexpr std::size_t kMaxNameBytes = 16;

constexpr bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

constexpr bool isOneCharacter(std::string_view text) {
  std::size_t characters = 0;
  for (const char byte : text) characters += isContinuationByte(byte) ? 0 : 1;
  return characters == 1;
}

// Upper-cases one character in place: ASCII, and the Latin-1 small letters (two-byte UTF-8 from
// U+00E0, except the division sign), whose capitals sit 0x20 below.
void upperCaseCharacter(std::array<char, kMaxNameBytes>& name, std::size_t length) {
  const auto first = static_cast<unsigned char>(name[0]);
  if (length == 1 && first >= 'a' && first <= 'z') {
    name[0] = static_cast<char>(first - ('a' - 'A'));
    return;
  }
  if (length != 2 || first != 0xC3) return;
  const auto second = static_cast<unsigned char>(name[1]);
  if (second >= 0xA0 && second <= 0xBE && second != 0xB7) name[1] = static_cast<char>(second - 0x20);
}

}  // namespace

std::optional<Key> normaliseKey(const RawKeyEvent& event) {
  if (event.repeat || event.key.empty()) return std::nullopt;
  const bool prefixed = event.onNumpad && !event.key.starts_with("Arrow");
  const std::size_t prefixLength = prefixed ? kNumpadPrefix.size() : 0;
  if (prefixLength + event.key.size() > kMaxNameBytes) return std::nullopt;

  std::array<char, kMaxNameBytes> value{};
  event.key.copy(value.data(), event.key.size());
  if (isOneCharacter(event.key)) upperCaseCharacter(value, event.key.size());

  std::array<char, kMaxNameBytes> name{};
  kNumpadPrefix.copy(name.data(), prefixLength);
  std::string_view(value.data(), event.key.size()).copy(name.data() + prefixLength, event.key.size());
  return keyFromName(std::string_view(name.data(), prefixLength + event.key.size()));
}

}  // namespace twinnel::input
