/*
 * Finds resolutions in the fixed table by key with a linear search, and walks the table's order
 * for cycling.
 */
#include "render/screen/emulated_resolution.h"

#include <algorithm>
#include <string>

#include "world/error.h"

namespace twinnel::render {

const EmulatedResolution* findEmulatedResolution(std::string_view key) {
  const auto found = std::ranges::find(kEmulatedResolutions, key, &EmulatedResolution::key);
  return found == kEmulatedResolutions.end() ? nullptr : &*found;
}

const EmulatedResolution& emulatedResolution(std::string_view key) {
  const EmulatedResolution* resolution = findEmulatedResolution(key);
  // The message names the missing key.
  if (resolution == nullptr) throw Error("no emulated resolution is called \"" + std::string(key) + "\"");
  return *resolution;
}

std::string_view nextEmulatedResolution(std::string_view key) {
  const auto found = std::ranges::find(kEmulatedResolutions, key, &EmulatedResolution::key);
  if (found == kEmulatedResolutions.end() || std::next(found) == kEmulatedResolutions.end()) {
    // An unknown key and the last key both go to the first: handheld moves to amigaHiResPal.
    return kEmulatedResolutions.front().key;
  }
  return std::next(found)->key;
}

std::string_view defaultEmulatedResolution(DeviceType device) {
  // Tablet, desktop and server all get zxSpectrum.
  return device == DeviceType::mobile ? "handheld" : "zxSpectrum";
}

}  // namespace twinnel::render
