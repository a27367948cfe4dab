/*
 * Paints the market wall faces. Every tile gets speckled plaster and a striped awning along the
 * top. The passage tile then stamps an archway and returns, while the two stall tiles lay a timber
 * counter and heap two layers of fruit on it, under a chalkboard or a shelf of bananas and grapes.
 * Later painters overwrite earlier ones cell by cell, so the order in marketWall sets what shows.
 */
#include "art/families/wall_motifs.h"
#include "art/families/wall_planets.h"

// The market: stalls under striped awnings, their counters heaped with fruit, and passages
// through to the next row of stalls.

namespace twinnel::art {

namespace {

// This is the cloth's lowest row: the middle two columns of each stripe hang to 36 and the rest
// stop at 37, with an outline and a shadow row just below.
constexpr int kAwningBottom = 36;
constexpr int kStripeWidth = 4;
// The counter fills rows 0 to 11; fruit is heaped from row 12 up.
constexpr int kCounterTop = 12;

void plaster(WallFace& face) {
  for (int row = 0; row < kAwningBottom; ++row)
    for (int column = 0; column < kWallTileWidth; ++column)
      face.paint(column, row, ramp::room, scattered(column, row, 11, 9) ? Tone::lo : Tone::base);
}

void awning(WallFace& face) {
  for (int column = 0; column < kWallTileWidth; ++column) {
    // Columns 0-3 and 8-11 are canvas in steel tones, and columns 4-7 and 12-15 are in the room's
    // colour.
    const bool canvasStripe = column / kStripeWidth % 2 == 0;
    const Ramp& cloth = canvasStripe ? ramp::steel : ramp::room;
    const int inStripe = column % kStripeWidth;
    // Each stripe ends in a scallop: longest in its middle.
    const int hem = inStripe == 1 || inStripe == 2 ? kAwningBottom : kAwningBottom + 1;
    for (int row = hem; row < kWallFaceHeight - 1; ++row) {
      // The top three rows of cloth, 44 to 46, are lit and the bottom two shaded; row 47 becomes
      // the outline.
      const Tone tone = row >= kWallFaceHeight - 4 ? Tone::hi : row <= hem + 1 ? Tone::lo : Tone::base;
      face.paint(column, row, cloth, tone);
    }
    face.paint(column, hem - 1, ramp::outline, Tone::base);
    // The awning's shadow on the wall below the scallops.
    face.paint(column, hem - 2, ramp::room, Tone::lo);
    face.paint(column, kWallFaceHeight - 1, ramp::outline, Tone::base);
  }
}

void counter(WallFace& face) {
  face.fill(0, 0, kWallTileWidth, kCounterTop, ramp::timber, Tone::base);
  for (int column = 0; column < kWallTileWidth; ++column) {
    face.paint(column, kCounterTop - 1, ramp::timber, Tone::hi);
    face.paint(column, kCounterTop - 2, ramp::timber, Tone::lo);
    face.paint(column, 5, ramp::timber, Tone::lo);
    face.paint(column, 0, ramp::timber, Tone::deep);
  }
  // Columns 0 and 8 are shaded stiles from row 1 to 9, splitting the counter front into two
  // panels.
  for (int row = 1; row < kCounterTop - 2; ++row) {
    face.paint(0, row, ramp::timber, Tone::lo);
    face.paint(8, row, ramp::timber, Tone::lo);
  }
}

void fruit(WallFace& face, int column, int topRow, const Ramp& skin) {
  const FaceLegend legend{{'1', {&skin, Tone::hi}}, {'X', {&skin, Tone::base}}, {'x', {&skin, Tone::lo}}};
  face.stamp(column, topRow, {".1X.", "1XXx", "XXxx", ".xx."}, legend);
}

// Two layers of fruit along the counter; the mix shifts with `variety` so stalls differ.
void heapOfFruit(WallFace& face, int baseRow, int variety) {
  const Ramp* skins[] = {&ramp::citrus, &ramp::scarlet, &ramp::leaf, &ramp::citrus, &ramp::rose};
  // The front layer sits at columns 0, 4, 8 and 12 over rows 12 to 15.
  for (int index = 0; index < 4; ++index) fruit(face, index * 4, baseRow + 3, *skins[(index + variety) % 5]);
  // The back layer, two columns and three rows further on, covers rows 15 to 18 and is painted
  // second, so it overlaps the front's top row; its last fruit is clipped to columns 14 and 15.
  // With variety 3, index 0 gives skin 3 in front and skin 0 behind, citrus both times, as citrus
  // holds two of the five places.
  for (int index = 0; index < 4; ++index) fruit(face, index * 4 + 2, baseRow + 6, *skins[(index + variety + 2) % 5]);
}

void shelfOfBananasAndGrapes(WallFace& face) {
  face.fill(0, 21, kWallTileWidth, 23, ramp::timber, Tone::base);
  face.fill(0, 21, kWallTileWidth, 22, ramp::timber, Tone::lo);
  // Row 20, just under the board, is shaded plaster; the board takes rows 21 and 22, its lower row
  // shaded.
  face.fill(0, 20, kWallTileWidth, 21, ramp::room, Tone::lo);
  const FaceLegend legend{{'B', {&ramp::gold, Tone::base}}, {'b', {&ramp::gold, Tone::lo}},
                          {'1', {&ramp::gold, Tone::hi}},   {'G', {&ramp::rose, Tone::base}},
                          {'g', {&ramp::rose, Tone::lo}},   {'w', {&ramp::rose, Tone::hi}},
                          {'k', {&ramp::outline, Tone::base}}};
  // The stamp spans seven rows, from row 30 down to 24, across the full width, standing one row
  // clear of the board.
  face.stamp(0, 30,
             {
                 "...k.......k....",
                 "..1B......wG....",
                 ".1Bb.....wGgG...",
                 "1Bb.B...GgGgGg..",
                 "Bb.1Bb...GgGg..1",
                 "b.1Bb.....Gg..1B",
                 "..Bb.......g.1Bb",
             },
             legend);
}

void chalkboard(WallFace& face) {
  const FaceLegend legend{{'k', {&ramp::outline, Tone::base}},
                          {'T', {&ramp::timber, Tone::base}},
                          {'t', {&ramp::timber, Tone::lo}},
                          {'w', {&ramp::steel, Tone::hi}}};
  // The board spans rows 31 down to 24 over columns 4 to 11, above the fruit, which reaches row
  // 18.
  face.stamp(4, 31,
             {
                 "...tt...",
                 "TTTTTTTt",
                 "Tkkkkkkt",
                 "Tkwkwwkt",
                 "Tkkkkkkt",
                 "Tkwwkwkt",
                 "Tkkkkkkt",
                 "tttttttt",
             },
             legend);
}

void archway(WallFace& face) {
  const FaceLegend legend{{'k', {&ramp::outline, Tone::base}}, {'D', {&ramp::room, Tone::deep}},
                          {'H', {&ramp::room, Tone::hi}},      {'L', {&ramp::room, Tone::lo}}};
  face.stamp(2, 31,
             {
                 "...HHHHHH...",
                 ".HHLLLLLLHH.",
                 "HHLkkkkkkLLL",
                 "HLkkkkkkkkLL",
                 "HLkkDDDDkkLL",
                 "HLkDDDDDDkLL",
                 "HLkDDDDDDkLL",
             },
             legend);
  // This repeats the arch's straight sides down through rows 24 to 0; the next stamp then rewrites
  // rows 2 to 0 as the floor.
  for (int row = 0; row < 25; ++row) face.stamp(2, row, {"HLkDDDDDDkLL"}, legend);
  // The passage's floor runs back into the dark.
  face.stamp(2, 2, {"HLkLDDDDDkLL", "HLLLLDDDLLLL", "HHHHHHHHHHHH"}, legend);
}

}  // namespace

WallFace marketWall(std::string_view tile) {
  WallFace face;
  plaster(face);
  awning(face);
  // The passage returns before the counter, so only plaster shows beside the arch.
  if (tile == "passage") {
    archway(face);
    return face;
  }
  counter(face);
  if (tile == "fruits") {
    heapOfFruit(face, kCounterTop, 0);
    chalkboard(face);
    return face;
  }
  if (tile == "more-fruits") {
    heapOfFruit(face, kCounterTop, 3);
    shelfOfBananasAndGrapes(face);
    return face;
  }
  failUnknownWallTile("market", tile);
}

}  // namespace twinnel::art
