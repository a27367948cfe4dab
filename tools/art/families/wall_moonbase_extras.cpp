/*
 * Registers the moon base pictures the wall table does not make. The first are console-screen
 * frames for the window1 to window3 tiles, each a 10-by-7 letter grid named by tile, side d2 and
 * frame number. The second are the faces from moonbaseDoorTransition in plain, dark and mask
 * forms. addMoonbaseWallExtras calls the four adders in turn.
 */
#include <string>

#include "art/core/pixel_grid.h"
#include "art/families/wall_planets.h"

// The moon base's console screens, which the game plays over the window tiles, and the hull's
// edge where a wall row stops at a doorway.

namespace twinnel::art {

namespace {

// Ten columns by seven rows, the size of every grid below.
constexpr ArtSpec kScreenSpec{10, 7, std::nullopt};

// The legend is built on the first call and kept for the program's life, so the returned reference
// stays valid.
const Legend& screenLegend() {
  static const Legend legend{{'m', ink::midGrey},    {'b', ink::metallicBlue}, {'p', ink::pastelBlue},
                             {'w', ink::white},      {'g', ink::moss},         {'r', ink::midRed},
                             {'k', ink::pureBlack}};
  return legend;
}

// The grid becomes pixels once, here. The lambda holds its own copy of the image, ignores the spec
// it is passed and returns that picture on each call.
void addScreen(ArtBook& book, const std::string& name, std::initializer_list<std::string_view> rows) {
  const RgbaImage picture = gridPicture(kScreenSpec, rows, screenLegend());
  book.add(name, kScreenSpec, [picture](const ArtSpec&) { return picture; });
}

// A trace running across an oscilloscope.
void addWaveScreens(ArtBook& book) {
  // Frames are numbered from 1 after this prefix, as in moonbase.wall.screen.window1.d2.1.
  const std::string name = "moonbase.wall.screen.window1.d2.";
  addScreen(book, name + "1", {"mmmmmmmmmm", "mbbpbbbbbm", "mbpbpbbbpm", "mpbbbpbpbm", "mbbbbbpbbm", "mgbgbgbgbm", "mmmmmmmmmm"});
  addScreen(book, name + "2", {"mmmmmmmmmm", "mbbbbpbbbm", "mpbbpbpbbm", "mbpbpbbbpm", "mbbpbbbbbm", "mbgbgbgbgm", "mmmmmmmmmm"});
  addScreen(book, name + "3", {"mmmmmmmmmm", "mbpbbbbpbm", "mpbpbbpbpm", "mbbbpbpbbm", "mbbbbpbbbm", "mgbgbgbgbm", "mmmmmmmmmm"});
}

// Lines of readout with a blinking cursor.
void addReadoutScreens(ArtBook& book) {
  const std::string name = "moonbase.wall.screen.window2.d2.";
  // The two frames differ only in their sixth row string.
  addScreen(book, name + "1", {"mmmmmmmmmm", "mwwbwwwbbm", "mwbwwbwwbm", "mwwwbwbbbm", "mwbwwbwbbm", "mwwbwbbbbm", "mmmmmmmmmm"});
  addScreen(book, name + "2", {"mmmmmmmmmm", "mwwbwwwbbm", "mwbwwbwwbm", "mwwwbwbbbm", "mwbwwbwbbm", "mwwbwbwwbm", "mmmmmmmmmm"});
}

// A bar chart climbing until the alarm lamp lights.
void addChartScreens(ArtBook& book) {
  const std::string name = "moonbase.wall.screen.window3.d2.";
  addScreen(book, name + "1", {"mmmmmmmmmm", "mbbbbbbbbm", "mbbbbbbbbm", "mbbbbbbgbm", "mbgbbgbgbm", "mbgbgggggm", "mmmmmmmmmm"});
  addScreen(book, name + "2", {"mmmmmmmmmm", "mbbbbbbbbm", "mbbbbbbgbm", "mbgbbgbgbm", "mbgbggbgbm", "mbgbgggggm", "mmmmmmmmmm"});
  addScreen(book, name + "3", {"mmmmmmmmmm", "mbbbbbbgbm", "mbgbbgbgbm", "mbgbggbgbm", "mbgggggggm", "mbgggggggm", "mmmmmmmmmm"});
  // Only this last frame uses r, the mid red ink.
  addScreen(book, name + "4", {"mmmmmmmmmm", "mbrbbgbrbm", "mbgbggbgbm", "mbgggggggm", "mbgggggggm", "mbgggggggm", "mmmmmmmmmm"});
}

void addDoorTransitions(ArtBook& book) {
  for (const WallSide side : {WallSide::d0, WallSide::d2}) {
    // Each side's face is built once and copied into all three lambdas.
    const std::string name = std::string("moonbase.wallDoorTransition.") + (side == WallSide::d0 ? "d0" : "d2");
    const WallFace face = moonbaseDoorTransition(side);
    const int shade = wallSideShade(side);
    book.add(name, kWallTileSpec, [face, side, shade](const ArtSpec&) { return face.picture(side, shade); });
    // The dark form is one shade past the plain one.
    book.add(name + ".dark", kWallTileSpec,
             [face, side, shade](const ArtSpec&) { return face.picture(side, shade + 1); });
    // Where the edge replaces the tile beneath it: all of the edge.
    book.add(name + ".mask", kWallTileSpec, [face, side](const ArtSpec&) {
      // Only alpha is read, so shade 0 serves. Every pixel with nonzero alpha becomes kMaskInk,
      // and pixels with zero alpha are left as they are.
      RgbaImage mask = face.picture(side, 0);
      for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
          if (mask.at(x, y).a != 0) mask.set(x, y, ink::kMaskInk);
      return mask;
    });
  }
}

}  // namespace

void addMoonbaseWallExtras(ArtBook& book) {
  addWaveScreens(book);
  addReadoutScreens(book);
  addChartScreens(book);
  addDoorTransitions(book);
}

}  // namespace twinnel::art
