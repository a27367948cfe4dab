#include "world/catalogue/room_enums.h"

namespace twinnel::world {

namespace {

using enum WallTile;

constexpr std::array jailTiles{bars};
constexpr std::array ruradorariTiles{plain, armour, shield};
constexpr std::array bookworldTiles{book, cowboy};
constexpr std::array egyptusTiles{hieroglyphics, sarcophagus};
constexpr std::array marketTiles{passage, fruits, moreFruits};
constexpr std::array moonbaseTiles{coil, window1, window2, window3};
constexpr std::array penitentiaryTiles{loop, skeleton};
constexpr std::array safariTiles{wall, shield, window};

}  // namespace

std::span<const WallTile> wallTilesOf(Planet planet) {
  switch (planet) {
    case Planet::ruradorari: return ruradorariTiles;
    case Planet::jail: return jailTiles;
    case Planet::market: return marketTiles;
    case Planet::egyptus: return egyptusTiles;
    case Planet::moonbase: return moonbaseTiles;
    case Planet::penitentiary: return penitentiaryTiles;
    case Planet::safari: return safariTiles;
    case Planet::bookworld: return bookworldTiles;
  }
  return {};
}

}  // namespace twinnel::world
