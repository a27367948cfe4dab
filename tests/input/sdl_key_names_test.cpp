/*
 * Tests keyOfSdlKeycode, which maps SDL keycodes onto the game's Key names: letters are
 * upper-cased, punctuation keeps its character, both sides of a modifier share one name, GUI keys
 * become "Meta", arrows and paging keys take the names the game uses, and keypad keys gain a
 * "Numpad" prefix. Keycodes with no game name, such as Caps Lock, F13 and SDLK_UNKNOWN, map to no
 * key. A final check makes sure the non-alphanumeric keys used by presets all have an SDL mapping.
 */
#include "input/sdl/sdl_key_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace twinnel::input::sdl {
namespace {

struct SdlKeyCase {
  const char* name;
  SDL_Keycode keycode;
  // A null expectation means the keycode must map to no key.
  const char* expected;  // nullptr: not a recognised key
};

void PrintTo(const SdlKeyCase& entry, std::ostream* out) { *out << entry.name; }

class SdlKeyNamesTest : public ::testing::TestWithParam<SdlKeyCase> {};

TEST_P(SdlKeyNamesTest, NamesTheKeyAsTheGameDoes) {
  const auto key = keyOfSdlKeycode(GetParam().keycode);
  if (GetParam().expected == nullptr) {
    // The streamed name is evaluated only when the expectation fails, which is exactly when key
    // holds a value.
    EXPECT_FALSE(key) << keyName(*key);
  } else {
    // ASSERT ends the case before the dereference below if no key was returned.
    ASSERT_TRUE(key);
    EXPECT_EQ(keyName(*key), GetParam().expected);
  }
}

// The three non-ASCII keys are given as raw keycode values rather than SDLK constants. LSHIFT and
// RSHIFT both expect "Shift", so the mapping discards which side was pressed.
INSTANTIATE_TEST_SUITE_P(
    Keys, SdlKeyNamesTest,
    ::testing::Values(SdlKeyCase{"Letter", SDLK_a, "A"},
                      SdlKeyCase{"LastLetter", SDLK_z, "Z"},
                      SdlKeyCase{"Digit", SDLK_0, "0"},
                      SdlKeyCase{"Space", SDLK_SPACE, " "},
                      SdlKeyCase{"Backtick", SDLK_BACKQUOTE, "`"},
                      SdlKeyCase{"Backslash", SDLK_BACKSLASH, "\\"},
                      SdlKeyCase{"OpenBracket", SDLK_LEFTBRACKET, "["},
                      SdlKeyCase{"CloseBracket", SDLK_RIGHTBRACKET, "]"},
                      SdlKeyCase{"Period", SDLK_PERIOD, "."},
                      SdlKeyCase{"Comma", SDLK_COMMA, ","},
                      SdlKeyCase{"Section", 0xA7, "§"},
                      SdlKeyCase{"Aring", 0xE5, "Å"},
                      SdlKeyCase{"Odiaeresis", 0xF6, "Ö"},
                      SdlKeyCase{"Return", SDLK_RETURN, "Enter"},
                      SdlKeyCase{"LeftShift", SDLK_LSHIFT, "Shift"},
                      SdlKeyCase{"RightShift", SDLK_RSHIFT, "Shift"},
                      SdlKeyCase{"RightControl", SDLK_RCTRL, "Control"},
                      SdlKeyCase{"LeftAlt", SDLK_LALT, "Alt"},
                      SdlKeyCase{"Gui", SDLK_LGUI, "Meta"},
                      SdlKeyCase{"Tab", SDLK_TAB, "Tab"},
                      SdlKeyCase{"Backspace", SDLK_BACKSPACE, "Backspace"},
                      SdlKeyCase{"Delete", SDLK_DELETE, "Delete"},
                      SdlKeyCase{"Escape", SDLK_ESCAPE, "Escape"},
                      SdlKeyCase{"Up", SDLK_UP, "ArrowUp"},
                      SdlKeyCase{"Down", SDLK_DOWN, "ArrowDown"},
                      SdlKeyCase{"Left", SDLK_LEFT, "ArrowLeft"},
                      SdlKeyCase{"Right", SDLK_RIGHT, "ArrowRight"},
                      SdlKeyCase{"PageUp", SDLK_PAGEUP, "PageUp"},
                      SdlKeyCase{"PageDown", SDLK_PAGEDOWN, "PageDown"},
                      SdlKeyCase{"Home", SDLK_HOME, "Home"},
                      SdlKeyCase{"End", SDLK_END, "End"},
                      SdlKeyCase{"F1", SDLK_F1, "F1"},
                      SdlKeyCase{"F10", SDLK_F10, "F10"},
                      SdlKeyCase{"KeypadDigit", SDLK_KP_5, "Numpad5"},
                      SdlKeyCase{"KeypadEnter", SDLK_KP_ENTER, "NumpadEnter"},
                      SdlKeyCase{"KeypadPlus", SDLK_KP_PLUS, "Numpad+"},
                      SdlKeyCase{"KeypadPeriod", SDLK_KP_PERIOD, "Numpad."},
                      SdlKeyCase{"CapsLock", SDLK_CAPSLOCK, nullptr},
                      SdlKeyCase{"F13", SDLK_F13, nullptr},
                      SdlKeyCase{"Unknown", SDLK_UNKNOWN, nullptr}),
    [](const ::testing::TestParamInfo<SdlKeyCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Each of these five SDL punctuation keycodes must map to some Key. The exact name is not checked
// here.
TEST(SdlKeyNamesTest, EveryPresetKeyHasAnSdlKey) {
  // The keys the presets name that are not letters or digits.
  for (const SDL_Keycode keycode : {SDLK_QUOTE, SDLK_SLASH, SDLK_MINUS, SDLK_EQUALS, SDLK_SEMICOLON}) {
    // The keycode is streamed as its numeric value, which identifies the key that failed.
    EXPECT_TRUE(keyOfSdlKeycode(keycode)) << keycode;
  }
}

}  // namespace
}  // namespace twinnel::input::sdl
