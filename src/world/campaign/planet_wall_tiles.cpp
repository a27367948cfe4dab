/*
 * Maps a planet name to its fixed cycle of wall tile names by a linear, case-sensitive search over
 * eight entries. Repeating a name in a cycle makes that tile come up more often along a wall, as
 * "plain" does twice in six for ruradorari.
 */
#include "world/campaign/planet_wall_tiles.h"

#include <array>

namespace twinnel::world {

namespace {

constexpr std::array<std::string_view, 1> kJail{"bars"};
constexpr std::array<std::string_view, 6> kRuradorari{"plain", "plain", "armour", "shield", "shield", "armour"};
constexpr std::array<std::string_view, 3> kBookworld{"book", "book", "cowboy"};
constexpr std::array<std::string_view, 5> kEgyptus{"hieroglyphics", "hieroglyphics", "hieroglyphics", "sarcophagus",
                                                   "sarcophagus"};
constexpr std::array<std::string_view, 5> kMarket{"passage", "more-fruits", "fruits", "more-fruits", "fruits"};
constexpr std::array<std::string_view, 4> kMoonbase{"coil", "window1", "window2", "window3"};
constexpr std::array<std::string_view, 3> kPenitentiary{"loop", "loop", "skeleton"};
constexpr std::array<std::string_view, 7> kSafari{"wall", "shield", "wall", "window", "window", "wall", "shield"};

struct PlanetTiles {
  std::string_view planet;
  // Points into the constexpr arrays above, which live for the whole program, so returned spans
  // never dangle.
  std::span<const std::string_view> cycle;
};

constexpr std::array<PlanetTiles, 8> kCycles{{
    {"jail", kJail},
    {"ruradorari", kRuradorari},
    {"bookworld", kBookworld},
    {"egyptus", kEgyptus},
    {"market", kMarket},
    {"moonbase", kMoonbase},
    {"penitentiary", kPenitentiary},
    {"safari", kSafari},
}};

}  // namespace

std::span<const std::string_view> wallTileCycle(std::string_view planet) {
  for (const PlanetTiles& entry : kCycles) {
    if (entry.planet == planet) return entry.cycle;
  }
  // An empty span, not an error, for unknown or differently cased names such as "Jail".
  return {};
}

}  // namespace twinnel::world
