/*
 * Decodes UTF-8 one code point at a time. The lead byte gives the sequence length, its payload
 * bits and the smallest value that length may encode. Each continuation byte adds six bits, and
 * the result is checked before position moves past the sequence.
 */
#include "render/text/utf8_code_points.h"

namespace twinnel::render {

namespace {

struct Utf8Lead {
  std::size_t length;
  char32_t bits;
  char32_t smallest;  // below this the sequence is overlong
};

// The sequence a lead byte starts, or length 0 for a byte that cannot start one.
Utf8Lead utf8LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1, byte, 0};
  if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
  if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
  if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
  return {0, 0, 0};
}

bool isSurrogate(char32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }

}  // namespace

char32_t nextCodePoint(std::string_view utf8, std::size_t& position) {
  const std::size_t start = position++;
  const Utf8Lead lead = utf8LeadOf(static_cast<unsigned char>(utf8[start]));
  // position has already moved one byte past start, so a rejected sequence skips one byte only.
  // Given the precondition start < size, the subtraction cannot wrap.
  if (lead.length == 0 || utf8.size() - start < lead.length) return kReplacementCharacter;
  char32_t codePoint = lead.bits;
  for (std::size_t index = 1; index < lead.length; ++index) {
    const auto byte = static_cast<unsigned char>(utf8[start + index]);
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
  }
  // Example: C0 80 decodes to 0, which is under the two-byte minimum of 0x80, so it is overlong.
  // ED A0 80 decodes to 0xD800, which is a surrogate.
  if (codePoint < lead.smallest || codePoint > 0x10FFFF || isSurrogate(codePoint)) {
    return kReplacementCharacter;
  }
  position = start + lead.length;
  return codePoint;
}

}  // namespace twinnel::render
