/*
 * Registers every planet's wall art in an ArtBook. planetWalls lists each planet's tile names, a
 * dark-form flag and its design function. addWallArt designs each tile once and adds it for sides
 * d0 and d2, plus a copy one shade darker under a planet.dark prefix where flagged. The moon base
 * extras are added last.
 */
#include <string>
#include <vector>

#include "art/families/korvel_art.h"
#include "art/families/wall_planets.h"
#include "world/error.h"

// The walls of the eight planets, one picture per tile and side. Dimmed rooms of the planets
// with dark forms show the same tiles a step further into shade.

namespace twinnel::art {

namespace {

struct PlanetWalls {
  const char* planet;
  std::vector<const char*> tiles;
  bool hasDarkForm;
  WallFace (*design)(std::string_view tile);
};

const std::vector<PlanetWalls>& planetWalls() {
  // The table is built on the first call; its order is the order of the book.add calls.
  static const std::vector<PlanetWalls> planets = {
      {"egyptus", {"hieroglyphics", "sarcophagus"}, true, egyptusWall},
      {"moonbase", {"coil", "window3", "window2", "window1", "window-clear"}, true, moonbaseWall},
      {"bookworld", {"book", "cowboy"}, false, bookworldWall},
      {"jail", {"bars"}, false, jailWall},
      {"ruradorari", {"plain", "shield", "armour"}, true, ruradorariWall},
      {"penitentiary", {"skeleton", "loop"}, false, penitentiaryWall},
      {"market", {"more-fruits", "fruits", "passage"}, false, marketWall},
      {"safari", {"wall", "shield", "window"}, false, safariWall},
  };
  return planets;
}

constexpr int kDarkWallShade = 1;

void addTile(ArtBook& book, const std::string& prefix, const std::string& tile, const WallFace& face, int darker) {
  for (const WallSide side : {WallSide::d0, WallSide::d2}) {
    const std::string name = prefix + ".wall." + tile + (side == WallSide::d0 ? ".d0" : ".d2");
    const int shade = darker + wallSideShade(side);
    book.add(name, kWallTileSpec, [face, side, shade](const ArtSpec&) { return face.picture(side, shade); });
  }
}

}  // namespace

void failUnknownWallTile(std::string_view planet, std::string_view tile) {
  // Always throws. For example, planet safari and tile gate give: the walls of safari have no tile
  // "gate".
  throw Error("the walls of " + std::string(planet) + " have no tile \"" + std::string(tile) + "\"");
}

void addWallArt(ArtBook& book) {
  for (const PlanetWalls& planet : planetWalls()) {
    for (const char* tile : planet.tiles) {
      const WallFace face = planet.design(tile);
      addTile(book, planet.planet, tile, face, 0);
      if (planet.hasDarkForm) addTile(book, std::string(planet.planet) + ".dark", tile, face, kDarkWallShade);
    }
  }
  addMoonbaseWallExtras(book);
}

}  // namespace twinnel::art
