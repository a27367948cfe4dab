/*
 * Paints the egyptus wall faces. Every tile starts as sandstone under a painted cornice band, then
 * egyptusWall adds a carved panel of signs or a coffin in a niche, by tile name. Each motif cuts a
 * recess into the stone first and then stamps a character-row picture inside it.
 */
#include "art/families/wall_motifs.h"
#include "art/families/wall_planets.h"

// Egyptus: sandstone under a painted cornice, carved with picture writing, with gilded coffins
// standing in niches.

namespace twinnel::art {

namespace {

// The cornice takes rows 40 to 47: a shadow line, three rows of coloured band, then shadow,
// surface, catch-light and the black top line.
constexpr int kPaintedCorniceRow = 40;

void sandstone(WallFace& face) {
  layStone(face, ramp::room, {10, 16, 0, kPaintedCorniceRow, 5});
  // The painted band of the cornice: blue, gold and red in turn.
  const Ramp* bands[] = {&ramp::azure, &ramp::gold, &ramp::scarlet, &ramp::gold};
  for (int column = 0; column < kWallTileWidth; ++column) {
    // Colours change every two columns: columns 0-1 azure, 2-3 gold, 4-5 scarlet, 6-7 gold, then
    // again from column 8, so a tile holds the pattern twice.
    const Ramp& band = *bands[column / 2 % 4];
    face.paint(column, kPaintedCorniceRow, ramp::room, Tone::lo);
    // Even columns take the band's surface and odd ones its shade, ribbing each two-column block.
    face.fill(column, kPaintedCorniceRow + 1, column + 1, kPaintedCorniceRow + 4, band, column % 2 == 0 ? Tone::base : Tone::lo);
    face.paint(column, kPaintedCorniceRow + 4, ramp::room, Tone::lo);
    face.paint(column, kPaintedCorniceRow + 5, ramp::room, Tone::base);
    face.paint(column, kPaintedCorniceRow + 6, ramp::room, Tone::hi);
    face.paint(column, kWallFaceHeight - 1, ramp::outline, Tone::base);
  }
}

void hieroglyphs(WallFace& face) {
  // The recess comes first; the fill then repaints columns 2 to 13 over rows 4 to 36 as flat
  // surface, the ground the signs are cut into.
  cutRecess(face, ramp::room, 1, 3, 15, 38);
  face.fill(2, 4, 14, 37, ramp::room, Tone::base);
  // The stamp below covers rows 36 down to 5 and columns 2 to 13, inside the filled ground.
  // Deep-toned 'c' gives the cut lines, and every character used needs an entry here, as stamp
  // throws otherwise.
  const FaceLegend legend{{'c', {&ramp::room, Tone::deep}}, {'l', {&ramp::room, Tone::lo}},
                          {'B', {&ramp::azure, Tone::lo}},  {'R', {&ramp::scarlet, Tone::base}},
                          {'G', {&ramp::gold, Tone::lo}},   {'k', {&ramp::outline, Tone::base}}};
  // Two columns of signs read top to bottom, a ruled line between them.
  face.stamp(2, 36,
             {
                 ".ccc.l.ccc..",
                 "cBkBcl..c...",
                 ".ccc.l.ccc..",
                 ".....l..c...",
                 ".....l.c.c..",
                 "..c..l......",
                 ".ccc.l.RRR..",
                 "c.c.cl.R.R..",
                 "..c..l.RRR..",
                 ".....l......",
                 "cc...l..cc..",
                 ".ccc.l.c..c.",
                 ".cc..l..cc..",
                 "c.c..l.c....",
                 ".....l......",
                 "GGGG.l.cccc.",
                 ".GG..l.c..c.",
                 ".....l.cccc.",
                 "c.c.cl......",
                 ".c.c.l.c.c.c",
                 ".....lc.c.c.",
                 ".ccc.l......",
                 "c.B.cl..c...",
                 ".ccc.l.ccc..",
                 "..c..l.c.c..",
                 ".ccc.l..c...",
                 ".....l..c...",
                 "c.c.cl.ccc..",
                 "ccccc.......",
                 "...........l",
                 "BB.c.l.cc...",
                 "BB.cclcc.c..",
             },
             legend);
}

void sarcophagus(WallFace& face) {
  // The niche is cut before the coffin is stamped, so the coffin's pixels are painted over it.
  cutRecess(face, ramp::room, 1, 1, 15, 39);
  const FaceLegend legend{{'k', {&ramp::outline, Tone::base}}, {'1', {&ramp::gilt, Tone::hi}},
                          {'G', {&ramp::gilt, Tone::base}},    {'g', {&ramp::gilt, Tone::lo}},
                          {'B', {&ramp::azure, Tone::base}},   {'b', {&ramp::azure, Tone::lo}},
                          {'F', {&ramp::citrus, Tone::base}},  {'f', {&ramp::citrus, Tone::lo}},
                          {'R', {&ramp::scarlet, Tone::base}}};
  // The coffin spans thirty-two rows, from row 37 down to row 6, over columns 3 to 13; '.' leaves
  // the niche showing around the outline.
  face.stamp(3, 37,
             {
                 "...kkkkk..",
                 "..kBGBGbk.",
                 ".kBGBGBgbk",
                 ".kGBFFfBgk",
                 ".kBGkFkGbk",
                 ".kGBFFfBgk",
                 ".kBGFffGbk",
                 ".kGBkFfBgk",
                 ".kBGBGBGbk",
                 "kGGRRRRRggk",
                 "kG1GBGBGggk",
                 "kGGRRRRRggk",
                 "k1G1kkk1ggk",
                 "kG1GGGGGggk",
                 ".kGBGBGBgk.",
                 ".kG1GGGGgk.",
                 ".kGRGRGRgk.",
                 ".kG1GGGGgk.",
                 ".kGBGBGBgk.",
                 ".kG1GGGGgk.",
                 ".kG1GGGGgk.",
                 ".kGRRRRRgk.",
                 ".kG1GGGGgk.",
                 ".kG1GGGGgk.",
                 "..kG1GGgk..",
                 "..kGBGBgk..",
                 "..kG1GGgk..",
                 "..kG1GGgk..",
                 "..kGRRRgk..",
                 "..kG1GGgk..",
                 "..kGGGGgk..",
                 "..kkkkkkk..",
             },
             legend);
}

}  // namespace

WallFace egyptusWall(std::string_view tile) {
  WallFace face;
  // Sandstone is laid before the name is checked, so every branch, the failing one included,
  // starts from it.
  sandstone(face);
  if (tile == "hieroglyphics") {
    hieroglyphs(face);
    return face;
  }
  if (tile == "sarcophagus") {
    sarcophagus(face);
    return face;
  }
  failUnknownWallTile("egyptus", tile);
}

}  // namespace twinnel::art
