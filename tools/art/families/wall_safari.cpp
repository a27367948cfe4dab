/*
 * Builds the safari's wall faces from a stockade. Vertical logs four columns wide get pointed
 * ends, the pixels past each point are erased, and two lashings bind the logs. safariWall returns
 * that as the wall tile or stamps a hide shield or window onto it by name.
 */
#include "art/families/wall_motifs.h"
#include "art/families/wall_planets.h"

// Safari: a stockade of sharpened logs lashed with rope, hung with hide shields, with windows
// cut through onto the savannah.

namespace twinnel::art {

namespace {

constexpr int kLogWidth = 4;
// Only the two middle columns of each log reach this last row.
constexpr int kPointRow = kWallFaceHeight - 1;
// Each lashing is two rows tall: rows 9 to 10 and 36 to 37.
constexpr int kLashingRows[] = {9, 36};

void stockade(WallFace& face) {
  for (int column = 0; column < kWallTileWidth; ++column) {
    // For example, column 5 gives acrossLog 1, which is hi, and reaches kPointRow. Column 7 gives
    // 3, which is lo, and stops at kPointRow - 2.
    const int acrossLog = column % kLogWidth;
    // Round logs: lit on the left, shaded on the right, a dark split between them.
    const Tone tone = acrossLog == 0 ? Tone::deep : acrossLog == 1 ? Tone::hi : acrossLog == 2 ? Tone::base : Tone::lo;
    // Each log's top is cut to a point.
    const int top = acrossLog == 1 || acrossLog == 2 ? kPointRow : kPointRow - 2;
    for (int row = 0; row < top; ++row) {
      // Only base-toned columns take grain, at pixels picked by scattered with salt 41 and 6.
      const bool grain = tone == Tone::base && scattered(column, row, 41, 6);
      face.paint(column, row, ramp::room, grain ? Tone::lo : tone);
    }
    face.paint(column, top, ramp::outline, Tone::base);
    // Rows past each column's outlined end are erased, so nothing shows between the points.
    for (int row = top + 1; row < kWallFaceHeight; ++row) face.erase(column, row);
  }
  // The outer columns of each log, offsets 0 and 3, get a second outline at kPointRow - 1,
  // restoring one erased row. Each point then steps: outer columns are outlined at kPointRow - 2
  // and kPointRow - 1, middle ones at kPointRow. The stride must match kLogWidth as used by
  // acrossLog.
  for (int column = 0; column < kWallTileWidth; column += kLogWidth) {
    face.paint(column, kPointRow - 1, ramp::outline, Tone::base);
    face.paint(column + 3, kPointRow - 1, ramp::outline, Tone::base);
  }
  // Lashings are painted after the logs, so they also cross the dark splits. Every even column of
  // a lashing's row row is set to lo.
  for (const int row : kLashingRows) {
    face.fill(0, row, kWallTileWidth, row + 1, ramp::gold, Tone::base);
    face.fill(0, row + 1, kWallTileWidth, row + 2, ramp::gold, Tone::hi);
    for (int column = 0; column < kWallTileWidth; column += 2) face.paint(column, row, ramp::gold, Tone::lo);
  }
}

void hideShield(WallFace& face) {
  const FaceLegend legend{{'k', {&ramp::outline, Tone::base}}, {'H', {&ramp::bone, Tone::lo}},
                          {'h', {&ramp::bone, Tone::deep}},    {'R', {&ramp::scarlet, Tone::lo}},
                          {'W', {&ramp::bone, Tone::base}},    {'T', {&ramp::timber, Tone::lo}},
                          {'S', {&ramp::steel, Tone::hi}},     {'s', {&ramp::steel, Tone::lo}}};
  face.stamp(1, 40,
             {
                 "Ss..........sS",
                 ".kT........Tk.",
                 "..kT..kk..Tk..",
                 "...kTkHhkTk...",
                 "....kHHhhk....",
                 "...kHHRRhhk...",
                 "...kHRWWRhk...",
                 "..kHHRWWRhhk..",
                 "..kHHHRRHhhk..",
                 "..kHWHHHHWhk..",
                 "..kHRHHHHRhk..",
                 "..kHWHRRHWhk..",
                 "..kHHRWWRhhk..",
                 "..kHHRWWRhhk..",
                 "..kHHHRRHhhk..",
                 "..kHWHHHHWhk..",
                 "..kHRHHHHRhk..",
                 "...kHHRRHhk...",
                 "...kTHWWhTk...",
                 "..kT.kHhkkTk..",
                 ".kT...kk...Tk.",
                 "kT..........Tk",
             },
             legend);
}

void savannahWindow(WallFace& face) {
  const FaceLegend legend{{'k', {&ramp::outline, Tone::base}}, {'S', {&ramp::azure, Tone::base}},
                          {'s', {&ramp::azure, Tone::hi}},     {'U', {&ramp::gold, Tone::hi}},
                          {'u', {&ramp::gold, Tone::base}},    {'G', {&ramp::gold, Tone::lo}},
                          {'g', {&ramp::leaf, Tone::base}},    {'t', {&ramp::leaf, Tone::lo}},
                          {'L', {&ramp::room, Tone::hi}},      {'l', {&ramp::room, Tone::lo}}};
  // The window is a 14-by-16 stamp at column 1, row 34, framed by its own L and l room tones
  // rather than by cutRecess.
  face.stamp(1, 34,
             {
                 "llllllllllllll",
                 "lkkkkkkkkkkkkL",
                 "lkSSSSSsSSSSkL",
                 "lkSSUUSSSSSSkL",
                 "lkSUUUuSSSSSkL",
                 "lkSUUuuSttttkL",
                 "lkSSuuSttttttL",
                 "lkSSSSSSSttSkL",
                 "lkSSSSSSSStSkL",
                 "lkSSSSSSSStSkL",
                 "lkggGgggggtgkL",
                 "lkGgGGgGgGGgkL",
                 "lkGGGGGGGGGGkL",
                 "lkGGuGGGGuGGkL",
                 "lkkkkkkkkkkkkL",
                 "LLLLLLLLLLLLLL",
             },
             legend);
}

}  // namespace

WallFace safariWall(std::string_view tile) {
  WallFace face;
  // Every tile starts from the full stockade, so the shield and window are stamped over logs and
  // lashings alike.
  stockade(face);
  if (tile == "wall") return face;
  if (tile == "shield") {
    hideShield(face);
    return face;
  }
  if (tile == "window") {
    savannahWindow(face);
    return face;
  }
  failUnknownWallTile("safari", tile);
}

}  // namespace twinnel::art
