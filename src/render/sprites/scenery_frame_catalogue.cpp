/*
 * Builds the list of scenery frames and their sizes. For each planet it adds walls in two
 * directions per tile and one floor. Planets with a dark form get the same set again under a
 * ".dark" prefix. After that come the deadly floors, the moonbase door frames, the floor edges and
 * the moonbase's animated screens and door transitions. Each helper appends to one catalogue in a
 * fixed order, and sceneryFrameCatalogue returns that catalogue.
 */
#include <string>
#include <vector>

#include "render/sprites/door_frame_catalogue.h"
#include "render/sprites/frame_catalogue.h"

namespace twinnel::render {

namespace {

struct PlanetScenery {
  std::string planet;
  std::vector<std::string> wallTiles;
  bool hasDarkForm;
};

// Built on the first call and kept for the program's life. hasDarkForm adds a second full set of
// wall and floor names under "<planet>.dark".
const std::vector<PlanetScenery>& planetSceneries() {
  static const std::vector<PlanetScenery> planets = {
      {"egyptus", {"hieroglyphics", "sarcophagus"}, true},
      {"moonbase", {"coil", "window3", "window2", "window1", "window-clear"}, true},
      {"bookworld", {"book", "cowboy"}, false},
      {"jail", {"bars"}, false},
      {"ruradorari", {"plain", "shield", "armour"}, true},
      {"penitentiary", {"skeleton", "loop"}, false},
      {"market", {"more-fruits", "fruits", "passage"}, false},
      {"safari", {"wall", "shield", "window"}, false},
  };
  return planets;
}

// Each tile gives two 16×56 wall frames, for example "egyptus.wall.sarcophagus.d0" and
// "egyptus.wall.sarcophagus.d2". The scenery then gets one 32×16 floor, so a dark pass yields
// "egyptus.dark.floor".
void addWallsAndFloor(FrameCatalogue& catalogue, const std::string& scenery, const std::vector<std::string>& tiles) {
  for (const std::string& tile : tiles) {
    addSameSizeFrames(catalogue, {scenery + ".wall." + tile + ".d0", scenery + ".wall." + tile + ".d2"}, 16, 56);
  }
  addSameSizeFrames(catalogue, {scenery + ".floor"}, 32, 16);
}

void addFloorEdges(FrameCatalogue& catalogue) {
  // Floor edges carry explicit pivots instead of the bottom-centre default. The d6 edges pivot on
  // their last column (15 of 16, 7 of 8) and the d4 edges on column 0.
  catalogue.push_back({"floorEdge.d6", 16, 13, FramePivot{15, 4}, std::nullopt});
  catalogue.push_back({"floorEdge.d4", 16, 13, FramePivot{0, 4}, std::nullopt});
  catalogue.push_back({"floorEdge.half.d6", 8, 9, FramePivot{7, 0}, std::nullopt});
  catalogue.push_back({"floorEdge.half.d4", 8, 9, FramePivot{0, 0}, std::nullopt});
  addSameSizeFrames(catalogue, {"floorOverdraw.cornerNearWall"}, 16, 8);
}

void addMoonbaseAnimatedWalls(FrameCatalogue& catalogue) {
  // Each screen pairs with the frame count passed to numberedFrameNames. All frames of all three
  // screens are 10×7 and exist only for d2.
  const std::vector<std::pair<std::string, int>> screens = {{"window1", 3}, {"window2", 2}, {"window3", 4}};
  for (const auto& [window, frames] : screens) {
    addSameSizeFrames(catalogue, numberedFrameNames("moonbase.wall.screen." + window + ".d2", frames), 10, 7);
  }
  for (const char* direction : {"d0", "d2"}) {
    // Both directions get a plain, a ".dark" and a ".mask" transition, each the size of a wall
    // tile.
    const std::string transition = std::string("moonbase.wallDoorTransition.") + direction;
    addSameSizeFrames(catalogue, {transition, transition + ".dark", transition + ".mask"}, 16, 56);
  }
}

}  // namespace

FrameCatalogue sceneryFrameCatalogue() {
  FrameCatalogue catalogue;
  for (const PlanetScenery& planet : planetSceneries()) {
    addWallsAndFloor(catalogue, planet.planet, planet.wallTiles);
    if (planet.hasDarkForm) addWallsAndFloor(catalogue, planet.planet + ".dark", planet.wallTiles);
  }
  addSameSizeFrames(catalogue, {"generic.floor.deadly", "generic.dark.floor.deadly"}, 32, 16);
  for (const char* style : {"moonbase", "moonbase.dark"}) addDoorFrames(catalogue, style);
  addFloorEdges(catalogue);
  addMoonbaseAnimatedWalls(catalogue);
  return catalogue;
}

}  // namespace twinnel::render
