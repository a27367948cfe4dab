/*
 * Maps SDL keycodes to normalised keys. A table names the keys whose keycode is not the character
 * they type, with the numpad ones flagged. Any other keycode is encoded as UTF-8 and handed to
 * normaliseKey. The table is checked first, so the numpad keys and both Enter keycodes never take
 * the character path.
 */
#include "input/sdl/sdl_key_names.h"

#include <array>
#include <string_view>

#include "input/key_normalisation.h"

namespace twinnel::input::sdl {

namespace {

// A key's value as a keyboard reports it, before normalisation.
struct SdlKeyValue {
  SDL_Keycode keycode;
  std::string_view value;
  // Lets normalisation tell numpad digits and operators from the main-row keys that share the same
  // value.
  bool onNumpad;
};

// Keys whose keycode is not the character they type. Every other keycode below the scancode
// mask is a Unicode character and names itself.
constexpr std::array kNamedKeys = std::to_array<SdlKeyValue>({
    {SDLK_RETURN, "Enter", false},
    {SDLK_RETURN2, "Enter", false},
    {SDLK_LSHIFT, "Shift", false},
    {SDLK_RSHIFT, "Shift", false},
    {SDLK_LCTRL, "Control", false},
    {SDLK_RCTRL, "Control", false},
    {SDLK_LALT, "Alt", false},
    {SDLK_RALT, "Alt", false},
    {SDLK_LGUI, "Meta", false},
    {SDLK_RGUI, "Meta", false},
    {SDLK_TAB, "Tab", false},
    {SDLK_BACKSPACE, "Backspace", false},
    {SDLK_DELETE, "Delete", false},
    {SDLK_ESCAPE, "Escape", false},
    {SDLK_UP, "ArrowUp", false},
    {SDLK_DOWN, "ArrowDown", false},
    {SDLK_LEFT, "ArrowLeft", false},
    {SDLK_RIGHT, "ArrowRight", false},
    {SDLK_PAGEUP, "PageUp", false},
    {SDLK_PAGEDOWN, "PageDown", false},
    {SDLK_HOME, "Home", false},
    {SDLK_END, "End", false},
    {SDLK_F1, "F1", false},
    {SDLK_F2, "F2", false},
    {SDLK_F3, "F3", false},
    {SDLK_F4, "F4", false},
    {SDLK_F5, "F5", false},
    {SDLK_F6, "F6", false},
    {SDLK_F7, "F7", false},
    {SDLK_F8, "F8", false},
    {SDLK_F9, "F9", false},
    {SDLK_F10, "F10", false},
    {SDLK_F11, "F11", false},
    {SDLK_F12, "F12", false},
    {SDLK_KP_0, "0", true},
    {SDLK_KP_1, "1", true},
    {SDLK_KP_2, "2", true},
    {SDLK_KP_3, "3", true},
    {SDLK_KP_4, "4", true},
    {SDLK_KP_5, "5", true},
    {SDLK_KP_6, "6", true},
    {SDLK_KP_7, "7", true},
    {SDLK_KP_8, "8", true},
    {SDLK_KP_9, "9", true},
    {SDLK_KP_PLUS, "+", true},
    {SDLK_KP_MINUS, "-", true},
    {SDLK_KP_MULTIPLY, "*", true},
    {SDLK_KP_DIVIDE, "/", true},
    {SDLK_KP_PERIOD, ".", true},
    {SDLK_KP_ENTER, "Enter", true},
    {SDLK_KP_EQUALS, "=", true},
});

// The highest Unicode code point; larger keycodes are not characters.
constexpr SDL_Keycode kLastUnicodeCharacter = 0x10FFFF;

// The keycode's character as UTF-8; empty for control characters and non-characters.
std::string_view encodeCharacter(SDL_Keycode keycode, std::array<char, 4>& buffer) {
  // Rejects C0 controls, DEL, values past Unicode and keycodes carrying the scancode mask, which
  // marks keys without a character.
  if (keycode < 0x20 || keycode == 0x7F || keycode > kLastUnicodeCharacter || (keycode & SDLK_SCANCODE_MASK) != 0) {
    return {};
  }
  const auto code = static_cast<std::uint32_t>(keycode);
  const auto byte = [](std::uint32_t bits) { return static_cast<char>(bits); };
  // One byte for ASCII: 'a' (0x61) is stored as is.
  if (code < 0x80) {
    buffer[0] = byte(code);
    return {buffer.data(), 1};
  }
  if (code < 0x800) {
    // Two bytes: U+00E9 gives 0xC0 | 0x03 = 0xC3, then 0x80 | 0x29 = 0xA9.
    buffer[0] = byte(0xC0 | (code >> 6));
    buffer[1] = byte(0x80 | (code & 0x3F));
    return {buffer.data(), 2};
  }
  if (code < 0x10000) {
    // Three bytes cover the rest of the Basic Multilingual Plane, 6 bits per continuation byte.
    buffer[0] = byte(0xE0 | (code >> 12));
    buffer[1] = byte(0x80 | ((code >> 6) & 0x3F));
    buffer[2] = byte(0x80 | (code & 0x3F));
    return {buffer.data(), 3};
  }
  // Four bytes up to U+10FFFF; the guard above keeps code within 21 bits, so the lead byte stays
  // below 0xF5.
  buffer[0] = byte(0xF0 | (code >> 18));
  buffer[1] = byte(0x80 | ((code >> 12) & 0x3F));
  buffer[2] = byte(0x80 | ((code >> 6) & 0x3F));
  buffer[3] = byte(0x80 | (code & 0x3F));
  return {buffer.data(), 4};
}

}  // namespace

std::optional<Key> keyOfSdlKeycode(SDL_Keycode keycode) {
  for (const auto& named : kNamedKeys) {
    // First match wins; the table lists each keycode once, and several keycodes share a name.
    if (named.keycode == keycode) return normaliseKey({.key = named.value, .onNumpad = named.onNumpad});
  }
  std::array<char, 4> buffer{};
  // The view points into buffer, which lives until normaliseKey has returned.
  return normaliseKey({.key = encodeCharacter(keycode, buffer)});
}

}  // namespace twinnel::input::sdl
