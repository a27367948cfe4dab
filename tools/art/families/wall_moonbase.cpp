/*
 * Builds each moon base wall face by painting in layers, each later paint covering the earlier
 * ones. hullPanels lays the plating every tile shares. moonbaseWall then picks by tile name: a
 * coil, a tall clear window with a planet, or a short window over a console whose lamp count comes
 * from the name. spaceView draws both kinds of window from a row range. moonbaseDoorTransition
 * starts instead from an empty face and paints only a four-column rim at one end.
 */
#include "art/families/wall_motifs.h"
#include "art/families/wall_planets.h"

// The moon base: riveted hull panels, coolant coils, and windows onto space, most of them with
// a console beneath whose screen the game animates.

namespace twinnel::art {

namespace {

// The seam splits the hull into panels of rows 2 to 21 and rows 23 to 42, and the band starts at
// row 43.
constexpr int kSeamRow = 22;
constexpr int kBandRow = 43;
// The console holds rows 13 to 29; a short window starts at kConsoleTop + 2, leaving row 30 as
// hull and row 31 as the window's lower frame.
constexpr int kConsoleBottom = 13;
constexpr int kConsoleTop = 30;
// Panes stop below this row, and spaceView puts the window's upper frame on it, just under the
// band.
constexpr int kWindowTop = 42;

void hullPanels(WallFace& face) {
  face.fill(0, 0, kWallTileWidth, 2, ramp::steel, Tone::lo);
  // Each panel's row top - 1 and column 0 take hi, and its row bottom and last column take lo. The
  // lo test runs second, so it wins where both apply, such as the pixel in row top - 1 and the
  // last column.
  for (const auto& [bottom, top] : {std::pair{2, kSeamRow}, std::pair{kSeamRow + 1, kBandRow}}) {
    for (int row = bottom; row < top; ++row)
      for (int column = 0; column < kWallTileWidth; ++column) {
        Tone tone = Tone::base;
        if (row == top - 1 || column == 0) tone = Tone::hi;
        if (row == bottom || column == kWallTileWidth - 1) tone = Tone::lo;
        face.paint(column, row, ramp::room, tone);
      }
    // These are four rivets per panel, two columns in from each side and two rows in from each
    // edge row: rows 4 and 19 on the lower panel, 25 and 40 on the upper.
    for (const int column : {2, kWallTileWidth - 3})
      for (const int row : {bottom + 2, top - 3}) face.paint(column, row, ramp::steel, Tone::hi);
  }
  face.fill(0, kSeamRow, kWallTileWidth, kSeamRow + 1, ramp::room, Tone::deep);
  // The band is filled in base first, then its row 43 is relit lo and row kWallFaceHeight - 2 hi,
  // so this fill must come before those two.
  face.fill(0, kBandRow, kWallTileWidth, kWallFaceHeight - 1, ramp::steel, Tone::base);
  face.fill(0, kBandRow, kWallTileWidth, kBandRow + 1, ramp::steel, Tone::lo);
  face.fill(0, kWallFaceHeight - 2, kWallTileWidth, kWallFaceHeight - 1, ramp::steel, Tone::hi);
  face.fill(0, kWallFaceHeight - 1, kWallTileWidth, kWallFaceHeight, ramp::outline, Tone::base);
}

void coil(WallFace& face) {
  // A coolant pipe held by two brackets, wound with copper.
  face.fill(5, 2, 11, kBandRow, ramp::azure, Tone::base);
  face.fill(5, 2, 6, kBandRow, ramp::outline, Tone::base);
  face.fill(10, 2, 11, kBandRow, ramp::outline, Tone::base);
  face.fill(6, 2, 7, kBandRow, ramp::azure, Tone::hi);
  face.fill(9, 2, 10, kBandRow, ramp::azure, Tone::lo);
  // This paints ten windings at rows 8, 11, up to 35, each two rows tall and one column wider than
  // the pipe on both sides. They are painted after the pipe so they cover it.
  for (int row = 8; row < 38; row += 3) {
    face.fill(4, row, 12, row + 1, ramp::citrus, Tone::base);
    face.paint(4, row, ramp::citrus, Tone::hi);
    face.paint(11, row, ramp::citrus, Tone::lo);
    face.fill(4, row + 1, 12, row + 2, ramp::citrus, Tone::lo);
  }
  // The brackets at rows 4 to 5 and 39 to 40 sit clear of the windings' rows 8 to 36. Each is
  // outlined at both ends of its row row.
  for (const int row : {4, 39}) {
    face.fill(3, row, 13, row + 2, ramp::steel, Tone::base);
    face.fill(3, row + 1, 13, row + 2, ramp::steel, Tone::hi);
    face.paint(3, row, ramp::outline, Tone::base);
    face.paint(12, row, ramp::outline, Tone::base);
  }
}

// Space through a framed pane: stars, and on the clear window a ringed planet.
void spaceView(WallFace& face, int bottom, int top, bool planet) {
  // Stars fill rows [bottom, top) between columns 2 and kWallTileWidth - 3. The frame takes row
  // bottom - 1, row top and columns 1 and kWallTileWidth - 2, and the side fills run last so they
  // own its corners.
  for (int row = bottom; row < top; ++row)
    for (int column = 2; column < kWallTileWidth - 2; ++column)
      face.paint(column, row, scattered(column, row, 21, 17) ? ramp::steel : ramp::outline, Tone::hi);
  face.fill(1, bottom - 1, kWallTileWidth - 1, bottom, ramp::steel, Tone::hi);
  face.fill(1, top, kWallTileWidth - 1, top + 1, ramp::steel, Tone::lo);
  face.fill(1, bottom - 1, 2, top + 1, ramp::steel, Tone::base);
  face.fill(kWallTileWidth - 2, bottom - 1, kWallTileWidth - 1, top + 1, ramp::steel, Tone::lo);
  if (!planet) return;
  const FaceLegend legend{{'1', {&ramp::azure, Tone::hi}}, {'B', {&ramp::azure, Tone::base}},
                          {'b', {&ramp::azure, Tone::lo}}, {'R', {&ramp::gold, Tone::base}},
                          {'r', {&ramp::gold, Tone::lo}}};
  face.stamp(4, top - 5,
             {
                 "..11B...",
                 ".1BBBb..",
                 "RRRRRRrr",
                 ".BBBbb..",
                 "..bbb...",
             },
             legend);
}

// A console under the window: a dark glass for the screen and a lamp per window number.
void console(WallFace& face, int lamps) {
  face.fill(1, kConsoleBottom, kWallTileWidth - 1, kConsoleTop, ramp::steel, Tone::base);
  face.fill(1, kConsoleTop - 1, kWallTileWidth - 1, kConsoleTop, ramp::steel, Tone::hi);
  face.fill(1, kConsoleBottom, kWallTileWidth - 1, kConsoleBottom + 1, ramp::steel, Tone::lo);
  // The glass spans rows 16 to 28, leaving the lamp row 14 between it and the body's lo row 13.
  face.fill(2, 16, kWallTileWidth - 2, 29, ramp::outline, Tone::base);
  // Lamps sit two columns apart from column 3: one lamp at 3, two at 3 and 5, three at 3, 5 and 7.
  for (int lamp = 0; lamp < lamps; ++lamp) face.paint(3 + lamp * 2, 14, ramp::scarlet, Tone::hi);
}

}  // namespace

WallFace moonbaseWall(std::string_view tile) {
  WallFace face;
  hullPanels(face);
  if (tile == "coil") {
    coil(face);
    return face;
  }
  if (tile == "window-clear") {
    // With no console here, the panes start at row 14 and the lower frame sits on row 13.
    spaceView(face, kConsoleBottom + 1, kWindowTop, true);
    return face;
  }
  // Any other name leaves lamps at 0, and failUnknownWallTile never returns, so only window1 to
  // window3 reach the console.
  const int lamps = tile == "window1" ? 1 : tile == "window2" ? 2 : tile == "window3" ? 3 : 0;
  if (lamps == 0) failUnknownWallTile("moonbase", tile);
  spaceView(face, kConsoleTop + 2, kWindowTop, false);
  console(face, lamps);
  return face;
}

WallFace moonbaseDoorTransition(WallSide side) {
  // The hull's rounded edge where the wall stops at a doorway: at its far end, the screen left
  // of a d2 wall and the screen right of a d0 one.
  WallFace face;
  // A d2 side puts the rim at column 0 with step +1; any other side puts it at the last column
  // with step -1.
  const bool leftEnd = side == WallSide::d2;
  const int rim = leftEnd ? 0 : kWallTileWidth - 1;
  const int step = leftEnd ? 1 : -1;
  for (int row = 0; row < kWallFaceHeight; ++row) {
    face.paint(rim, row, ramp::outline, Tone::base);
    // The tones swap with the direction so hi stays left of lo. Columns 0 to 3 read outline, hi,
    // base, lo, while from the last column inward they read outline, lo, base, hi.
    face.paint(rim + step, row, ramp::steel, leftEnd ? Tone::hi : Tone::lo);
    face.paint(rim + 2 * step, row, ramp::steel, Tone::base);
    face.paint(rim + 3 * step, row, ramp::steel, leftEnd ? Tone::lo : Tone::hi);
  }
  // Only these four columns are ever painted. Their row kWallFaceHeight - 1 is outlined, and the
  // middle steel column gets marks at rows 6, 20 and 34.
  for (int column = 0; column < 4; ++column) face.paint(rim + column * step, kWallFaceHeight - 1, ramp::outline, Tone::base);
  for (const int row : {6, 20, 34}) face.paint(rim + 2 * step, row, ramp::outline, Tone::base);
  return face;
}

}  // namespace twinnel::art
