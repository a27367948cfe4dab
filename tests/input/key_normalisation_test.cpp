/*
 * Tests normaliseKey, which turns a raw keyboard event into a recognised Key or nothing, and the
 * Key name table behind it. Letters, including the Nordic ones, are upper-cased. Keypad events
 * gain a "Numpad" prefix only for keys that have a numpad name. Auto-repeats, unknown names and
 * lower-case named keys are dropped. A separate test checks that every name in keyNames()
 * round-trips through keyFromName and keyName, and that keyNamed throws on an unknown name.
 */
#include "input/key_normalisation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "input/key.h"
#include "world/error.h"

namespace twinnel::input {
namespace {

struct NormalisationCase {
  const char* name;
  RawKeyEvent event;
  // A null expectation means normaliseKey must return no key for the event.
  const char* expected;  // nullptr: ignored
};

void PrintTo(const NormalisationCase& entry, std::ostream* out) { *out << entry.name; }

class KeyNormalisationTest : public ::testing::TestWithParam<NormalisationCase> {};

TEST_P(KeyNormalisationTest, NormalisesAsTheKeyboardSourceDoes) {
  const auto key = normaliseKey(GetParam().event);
  if (GetParam().expected == nullptr) {
    // gtest evaluates the streamed message only when the expectation fails, that is, only when key
    // holds a value, so the dereference never touches an empty optional.
    EXPECT_FALSE(key) << keyName(*key);
  } else {
    // ASSERT stops the case before *key is dereferenced if no key came back.
    ASSERT_TRUE(key);
    EXPECT_EQ(keyName(*key), GetParam().expected);
  }
}

// In these events the second field is set for keypad keys and the third for auto-repeats, as the
// KeypadDigit and AutoRepeat cases show.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyNormalisationTest,
    ::testing::Values(NormalisationCase{"LowerCaseLetter", {"a"}, "A"},
                      NormalisationCase{"UpperCaseLetter", {"Q"}, "Q"},
                      NormalisationCase{"NordicLetter", {"å"}, "Å"},
                      NormalisationCase{"NordicCapital", {"Ö"}, "Ö"},
                      NormalisationCase{"Digit", {"7"}, "7"},
                      NormalisationCase{"ShiftedSymbol", {"!"}, "!"},
                      NormalisationCase{"Section", {"§"}, "§"},
                      NormalisationCase{"Backtick", {"`"}, "`"},
                      NormalisationCase{"Space", {" "}, " "},
                      NormalisationCase{"NamedKey", {"Backspace"}, "Backspace"},
                      NormalisationCase{"FunctionKey", {"F12"}, "F12"},
                      NormalisationCase{"KeypadDigit", {"1", true}, "Numpad1"},
                      NormalisationCase{"KeypadEnter", {"Enter", true}, "NumpadEnter"},
                      NormalisationCase{"KeypadEquals", {"=", true}, "Numpad="},
                      NormalisationCase{"KeypadArrowKeepsItsName", {"ArrowUp", true}, "ArrowUp"},
                      NormalisationCase{"KeypadHomeIsNotANumpadKey", {"Home", true}, nullptr},
                      NormalisationCase{"AutoRepeat", {"a", false, true}, nullptr},
                      NormalisationCase{"UnknownNamedKey", {"CapsLock"}, nullptr},
                      NormalisationCase{"UnknownLetter", {"é"}, nullptr},
                      NormalisationCase{"LowerCaseNamedKeyIsNotUpperCased", {"enter"}, nullptr},
                      NormalisationCase{"Empty", {""}, nullptr},
                      NormalisationCase{"F13", {"F13"}, nullptr}),
    [](const ::testing::TestParamInfo<NormalisationCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Every name the table exposes must resolve back to a key with the same name, so a table entry
// whose spelling differs from its lookup key fails here.
TEST(KeyTest, EveryRecognisedNameRoundTrips) {
  for (const std::string_view name : keyNames()) {
    const auto key = keyFromName(name);
    ASSERT_TRUE(key) << name;
    EXPECT_EQ(keyName(*key), name);
  }
  // The expected size is the sum of eight group counts, 119 names in all, so changing the table
  // means updating the matching term.
  EXPECT_EQ(keyNames().size(), 29U + 10U + 33U + 1U + 9U + 8U + 17U + 12U);
}

// keyNamed is the throwing lookup used when building tables, so a misspelt key in a preset fails
// loudly instead of silently dropping the binding.
TEST(KeyTest, NamingAnUnknownKeyInATableThrows) { EXPECT_THROW(keyNamed("Space"), Error); }

}  // namespace
}  // namespace twinnel::input
