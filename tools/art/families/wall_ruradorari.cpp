/*
 * Builds the castle's wall faces. castleStone lays 8-row courses of 8-wide blocks over the whole
 * face, then cuts battlements into its last rows. ruradorariWall returns that as the plain tile or
 * adds a shield or an armour niche by name. Battlements must follow the stone, since they erase
 * and repaint pixels the courses laid.
 */
#include <string>

#include "art/families/wall_motifs.h"
#include "art/families/wall_planets.h"
#include "world/error.h"

// The emperor's castle: dressed stone under battlements, hung with shields and suits of armour.

namespace twinnel::art {

namespace {

// Columns 4 to 11 form the merlon, and every other column is a gap, so both edges of each tile are
// gap.
constexpr int kMerlonFirstColumn = 4;
constexpr int kMerlonLastColumn = 11;
// In gap columns, rows above this one are erased, this row is outlined and the row below it is
// lit.
constexpr int kCrenelFloorRow = 41;

// One merlon per tile, the gaps between them cut down to the crenel floor.
void battlements(WallFace& face) {
  for (int column = 0; column < kWallTileWidth; ++column) {
    const bool merlon = column >= kMerlonFirstColumn && column <= kMerlonLastColumn;
    // A merlon column keeps its stone to the last row, outlined there with a lit row beneath.
    if (merlon) {
      face.paint(column, kWallFaceHeight - 1, ramp::outline, Tone::base);
      face.paint(column, kWallFaceHeight - 2, ramp::room, Tone::hi);
      continue;
    }
    for (int row = kCrenelFloorRow + 1; row < kWallFaceHeight; ++row) face.erase(column, row);
    face.paint(column, kCrenelFloorRow, ramp::outline, Tone::base);
    face.paint(column, kCrenelFloorRow - 1, ramp::room, Tone::hi);
  }
  // The merlon's two edge columns are outlined from row 42 to kWallFaceHeight - 2; the last row
  // was outlined by the first loop.
  for (int row = kCrenelFloorRow + 1; row < kWallFaceHeight - 1; ++row) {
    face.paint(kMerlonFirstColumn, row, ramp::outline, Tone::base);
    face.paint(kMerlonLastColumn, row, ramp::outline, Tone::base);
  }
}

WallFace castleStone() {
  WallFace face;
  // Courses start at row 0 and cover every row, with salt 1.
  layStone(face, ramp::room, {8, 8, 0, kWallFaceHeight, 1});
  battlements(face);
  return face;
}

void hangShield(WallFace& face) {
  const FaceLegend legend{{'k', {&ramp::outline, Tone::base}}, {'R', {&ramp::scarlet, Tone::base}},
                          {'r', {&ramp::scarlet, Tone::lo}},   {'G', {&ramp::gilt, Tone::hi}},
                          {'g', {&ramp::gilt, Tone::base}},    {'n', {&ramp::steel, Tone::lo}}};
  face.stamp(3, 34,
             {
                 "....nn....",
                 "kkkkkkkkkk",
                 "kGgggggggk",
                 "kgRRGgRRrk",
                 "kgRRGgRRrk",
                 "kgGGGgGggk",
                 "kgggGgggrk",
                 "kgRRGgRrrk",
                 "kgRRGgRrrk",
                 ".kgRGgRrk.",
                 ".kgRGgrrk.",
                 "..kgGgrk..",
                 "...kggk...",
                 "....kk....",
             },
             legend);
}

void standArmour(WallFace& face) {
  // The niche spans columns 1 to 14 and rows 2 to 41. It is cut before the stamp so the suit sits
  // over its deep shade.
  cutRecess(face, ramp::room, 1, 2, 15, 42);
  // Steel a step down from bright, so the suit reads as metal and not bone.
  const FaceLegend legend{{'k', {&ramp::outline, Tone::base}}, {'W', {&ramp::steel, Tone::base}},
                          {'S', {&ramp::steel, Tone::lo}},     {'s', {&ramp::steel, Tone::deep}},
                          {'R', {&ramp::scarlet, Tone::base}}, {'r', {&ramp::scarlet, Tone::lo}},
                          {'T', {&ramp::timber, Tone::lo}},    {'H', {&ramp::steel, Tone::hi}}};
  face.stamp(2, 40,
             {
                 "....kk......",
                 "...kRRk...kk",
                 "...kRrk..kHk",
                 "..kkkkkk.kHk",
                 "..kWWSsk.kTk",
                 "..kWHSsk.kTk",
                 "..kkkkkk.kTk",
                 "..kWSSsk.kTk",
                 "...kSsk..kTk",
                 ".kkWWSskkkTk",
                 "kWWkWSskSskk",
                 "kWSkWHSksSkk",
                 "kWSkWHSksSTk",
                 "kWSkWSSksSTk",
                 "kSskkkkksSTk",
                 "kWkWSSSskSkk",
                 "kkkWSSSsskTk",
                 "..kWSkSsk.Tk",
                 "..kWSkSsk.Tk",
                 "..kWSkSsk.Tk",
                 "..kHSkHsk.Tk",
                 "..kWSkSsk.Tk",
                 "..kWSkSsk.Tk",
                 "..kWSkSsk.Tk",
                 "..kWSkSsk.Tk",
                 "..kWSkSsk.Tk",
                 ".kWWSkSssk.k",
                 ".kkkkkkkkk..",
             },
             legend);
}

}  // namespace

WallFace ruradorariWall(std::string_view tile) {
  WallFace face = castleStone();
  // Every tile, plain or not, starts from a fresh castleStone face.
  if (tile == "plain") return face;
  if (tile == "shield") {
    hangShield(face);
    return face;
  }
  if (tile == "armour") {
    standArmour(face);
    return face;
  }
  failUnknownWallTile("ruradorari", tile);
}

}  // namespace twinnel::art
