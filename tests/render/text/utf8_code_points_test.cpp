/*
 * Checks that forEachCodePoint decodes valid UTF-8 of one to four bytes per character, and how it
 * replaces bad input with U+FFFD. codePointsOf gathers every code point the callback receives into
 * one string. The table gives each case a name, its bytes and the code points it must yield.
 */
#include "render/text/utf8_code_points.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace twinnel::render {
namespace {

// Builds the whole result by appending in callback order, so the comparison also checks order and
// count. An empty input gives an empty string.
std::u32string codePointsOf(std::string_view utf8) {
  std::u32string decoded;
  forEachCodePoint(utf8, [&](char32_t character) { decoded.push_back(character); });
  return decoded;
}

// name becomes the test's suffix through the name generator below, so each name must be unique and
// a valid test-name identifier.
struct Decoding {
  std::string_view name;
  std::string_view utf8;
  std::u32string_view codePoints;
};

class Utf8Decoding : public ::testing::TestWithParam<Decoding> {};

TEST_P(Utf8Decoding, YieldsTheCodePoints) { EXPECT_EQ(codePointsOf(GetParam().utf8), GetParam().codePoints); }

// The bad cases pin down how many U+FFFD appear. "a\x80z" gives one and keeps z. A cut-short E2 88
// gives one per byte, so two. Overlong C0 AF gives two. A surrogate ED A0 80 gives three. F4 90 80
// 80 gives four. A lead E2 followed by "A" gives one and still yields the A.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Decoding,
    ::testing::Values(Decoding{"Ascii", "Ab 1", U"Ab 1"}, Decoding{"TwoBytes", "§Ö", U"§Ö"},
                      Decoding{"ThreeBytes", "1．2∞", U"1．2∞"}, Decoding{"FourBytes", "🛡🕹", U"🛡🕹"},
                      Decoding{"StrayContinuation", "a\x80z", U"a\uFFFDz"},
                      Decoding{"CutShort", "a\xE2\x88", U"a\uFFFD\uFFFD"},
                      Decoding{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                      Decoding{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                      Decoding{"BeyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      Decoding{"LeadInterrupted", "\xE2" "A", U"\uFFFDA"}),
    [](const ::testing::TestParamInfo<Decoding>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace twinnel::render
