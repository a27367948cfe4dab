#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sound/synth/signal.h"

// The game's sounds by name, with what the game needs to know of each, and the description that
// synthesises it. The entries are in sound_catalogue.def.

namespace twinnel::sound {

// When the game loads a sound. A sound may belong to more than one group.
enum class LoadGroup : unsigned {
  requiredForGameplay = 1,
  loadForMenus = 2,
  soundsLoadOnDemand = 4,
};

class LoadGroups {
 public:
  constexpr LoadGroups(LoadGroup group) : bits_(static_cast<unsigned>(group)) {}  // NOLINT
  constexpr LoadGroups operator|(LoadGroups other) const { return LoadGroups(bits_ | other.bits_); }
  constexpr bool contains(LoadGroup group) const { return (bits_ & static_cast<unsigned>(group)) != 0; }

 private:
  constexpr explicit LoadGroups(unsigned bits) : bits_(bits) {}
  unsigned bits_;
};

constexpr LoadGroups operator|(LoadGroup a, LoadGroup b) { return LoadGroups(a) | b; }

inline constexpr LoadGroup kLoadGroups[] = {LoadGroup::requiredForGameplay, LoadGroup::loadForMenus,
                                            LoadGroup::soundsLoadOnDemand};

std::string_view nameOf(LoadGroup group);
// The groups' names joined with '+', in the order of kLoadGroups.
std::string namesOf(LoadGroups groups);

enum class Playing { once, loop };

struct SoundEntry {
  std::string_view name;
  LoadGroups groups;
  Playing playing;
  double seconds;
  Signal (*describe)();
};

// Every sound, in the order of the catalogue file.
std::span<const SoundEntry> soundCatalogue();

// Throws Error when no sound has the name.
const SoundEntry& soundNamed(std::string_view name);

}  // namespace twinnel::sound
