#pragma once

#include <array>
#include <string_view>

// The home-computer screens the game can imitate: it draws at their pixel size and scales the
// picture up by whole numbers, so the resolution chosen fixes the scale, not what is seen.

namespace twinnel::render {

// Where the game runs decides a few defaults. Decided once; the desktop build is `desktop`
// (`server` when there is no window).
enum class DeviceType { mobile, tablet, desktop, server };

struct EmulatedResolution {
  std::string_view key;  // as the setting stores it
  std::string_view displayName;
  int width = 0;   // emulated pixels
  int height = 0;
};

// In the order the player cycles through them.
inline constexpr std::array<EmulatedResolution, 5> kEmulatedResolutions{{
    {"amigaHiResPal", "Amiga Hi-Res PAL", 640, 512},
    {"classicMac", "Classic Mac", 512, 384},
    {"amigaLowResPal", "Amiga Lo-Res PAL", 320, 256},
    {"zxSpectrum", "ZX Spectrum", 256, 192},
    {"handheld", "Handheld", 256, 141},
}};

// None when the key names no resolution.
const EmulatedResolution* findEmulatedResolution(std::string_view key);

// The resolution for the key; fails naming the key when there is none.
const EmulatedResolution& emulatedResolution(std::string_view key);

// The next key in the cycle, wrapping after the last; a key not in it moves to the first.
std::string_view nextEmulatedResolution(std::string_view key);

// Phones show more of the room on their small screens.
std::string_view defaultEmulatedResolution(DeviceType device);

}  // namespace twinnel::render
