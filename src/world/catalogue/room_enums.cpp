#include "world/catalogue/room_enums.h"

namespace twinnel::world {

std::span<const WallTile> wallTilesOf(Planet planet) {
  // Kept inside the function: at namespace scope, names like `wall` would clash with the item
  // types that other files of a unity batch bring in.
  using enum WallTile;
  static constexpr std::array jailTiles{bars};
  static constexpr std::array ruradorariTiles{plain, armour, shield};
  static constexpr std::array bookworldTiles{book, cowboy};
  static constexpr std::array egyptusTiles{hieroglyphics, sarcophagus};
  static constexpr std::array marketTiles{passage, fruits, moreFruits};
  static constexpr std::array moonbaseTiles{coil, window1, window2, window3};
  static constexpr std::array penitentiaryTiles{loop, skeleton};
  static constexpr std::array safariTiles{wall, shield, window};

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
