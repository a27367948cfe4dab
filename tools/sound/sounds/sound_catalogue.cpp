/*
 * Lists every sound of the game in one table built at compile time from the catalogue definition
 * file, each entry holding its name, load groups, way of playing, length and the function that
 * describes it. Load groups can be named for display, and sounds can be listed in table order or
 * looked up by name.
 */
#include "sound/sounds/sound_catalogue.h"

#include <algorithm>

#include "sound/sounds/sound_descriptions.h"
#include "world/error.h"

namespace twinnel::sound {

namespace {

using enum LoadGroup;
using enum Playing;

// Each TWINNEL_SOUND line of the .def file becomes one entry, its name stringified and paired with
// the sounds:: function of the same name.
constexpr SoundEntry kCatalogue[] = {
#define TWINNEL_SOUND(name, groups, playing, seconds) {#name, groups, playing, seconds, &sounds::name},
#include "sound/sounds/sound_catalogue.def"
#undef TWINNEL_SOUND
};

}  // namespace

std::string_view nameOf(LoadGroup group) {
  switch (group) {
    case requiredForGameplay:
      return "requiredForGameplay";
    case loadForMenus:
      return "loadForMenus";
    case soundsLoadOnDemand:
      return "soundsLoadOnDemand";
  }
  // Reached only for a value outside the three named groups, since each named case returns.
  throw Error("no such load group");
}

std::string namesOf(LoadGroups groups) {
  std::string names;
  // Walking kLoadGroups fixes the order, so requiredForGameplay|soundsLoadOnDemand gives
  // "requiredForGameplay+soundsLoadOnDemand".
  for (const LoadGroup group : kLoadGroups) {
    if (!groups.contains(group)) continue;
    if (!names.empty()) names += '+';
    names += nameOf(group);
  }
  return names;
}

std::span<const SoundEntry> soundCatalogue() { return kCatalogue; }

const SoundEntry& soundNamed(std::string_view name) {
  // A linear search; if two entries shared a name, the first would be returned.
  const auto entry = std::find_if(std::begin(kCatalogue), std::end(kCatalogue),
                                  [&](const SoundEntry& sound) { return sound.name == name; });
  if (entry == std::end(kCatalogue)) throw Error("no sound is named \"" + std::string(name) + "\"");
  return *entry;
}

}  // namespace twinnel::sound
