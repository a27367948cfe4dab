/*
 * Converts between bytes and unpadded URL-safe base64 by streaming bits through an accumulator.
 * The encoder emits one character per six bits and the decoder one byte per eight. A table built
 * at compile time maps each character back to its index.
 */
#include "world/campaign/base64url.h"

#include <array>
#include <cstdint>

#include "world/error.h"

namespace twinnel::world {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::uint8_t kNotInAlphabet = 0xff;

constexpr std::array<std::uint8_t, 256> makeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kNotInAlphabet);
  // Each alphabet character maps to its index, and every other byte keeps kNotInAlphabet, which
  // the decoder rejects.
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return table;
}

constexpr std::array<std::uint8_t, 256> kDecodeTable = makeDecodeTable();

std::string_view withoutPadding(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text.size() - end < 2 && text[end - 1] == '=') --end;
  // At most two trailing '=' are stripped, and padding is accepted only when the full text length
  // is a multiple of four.
  if (end < text.size() && text.size() % 4 != 0) throw Error("base64url padding does not complete a group of four");
  return text.substr(0, end);
}

}  // namespace

std::string encodeBase64Url(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char byte : bytes) {
    bits = (bits << 8) | static_cast<unsigned char>(byte);
    bitCount += 8;
    while (bitCount >= 6) {
      bitCount -= 6;
      text += kAlphabet[(bits >> bitCount) & 0x3f];
    }
  }
  // Leftover bits are padded with zeros to make a last character. The single byte 'M' gives 'T'
  // from its top six bits and 'Q' from its last two, so it encodes as 'TQ'.
  if (bitCount > 0) text += kAlphabet[(bits << (6 - bitCount)) & 0x3f];
  return text;
}

std::string decodeBase64Url(std::string_view text) {
  const std::string_view digits = withoutPadding(text);
  std::string bytes;
  bytes.reserve(digits.size() / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::uint8_t value = kDecodeTable[static_cast<unsigned char>(digits[i])];
    if (value == kNotInAlphabet) throw Error("invalid base64url character at position " + std::to_string(i));
    bits = (bits << 6) | value;
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      // Only the low eight bits below bitCount are taken, so older bits still held in the
      // accumulator do not matter.
      bytes += static_cast<char>((bits >> bitCount) & 0xff);
    }
  }
  // A lone sixth of a byte after the last full group is something no encoder writes.
  if (digits.size() % 4 == 1) throw Error("base64url text has an impossible length");
  return bytes;
}

}  // namespace twinnel::world
