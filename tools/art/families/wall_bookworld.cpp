/*
 * Paints the bookworld wall faces, picked by tile name in bookworldWall. The book tile darkens the
 * back of a bookcase, lays four shelf boards and fills the gap over each with scattered spines.
 * The cowboy tile paints panelling and stamps a framed picture on it. Both end with the same
 * cornice, painted last so it covers rows 43 to 47 whatever lies beneath.
 */
#include "art/families/wall_motifs.h"
#include "art/families/wall_planets.h"

// Bookworld: shelves of books from floor to cornice, and panelled walls hung with a picture of
// a cowboy under a desert sky.

namespace twinnel::art {

namespace {

// These are the bottom rows of the four boards. The gap above each is 11 - 2 = 9 rows for the
// first three and 43 - 33 - 2 = 8 for the top one, which reaches the cornice.
constexpr int kShelfRows[] = {0, 11, 22, 33};
constexpr int kShelfDepth = 2;
constexpr int kBookCorniceRow = 43;

void cornice(WallFace& face) {
  // Room colour fills rows 43 to 46, with a shadowed bottom row and a lit top row, then a black
  // line runs along row 47, the top of the face.
  face.fill(0, kBookCorniceRow, kWallTileWidth, kWallFaceHeight - 1, ramp::room, Tone::base);
  face.fill(0, kBookCorniceRow, kWallTileWidth, kBookCorniceRow + 1, ramp::room, Tone::lo);
  face.fill(0, kWallFaceHeight - 2, kWallTileWidth, kWallFaceHeight - 1, ramp::room, Tone::hi);
  face.fill(0, kWallFaceHeight - 1, kWallTileWidth, kWallFaceHeight, ramp::outline, Tone::base);
}

// Books on one shelf: spines of one or two pixels, of differing heights and bindings, in an
// order fixed by the shelf so neighbouring shelves differ.
void books(WallFace& face, int shelfTop, int space, int shelf) {
  const Ramp* bindings[] = {&ramp::scarlet, &ramp::azure, &ramp::leaf, &ramp::timber, &ramp::rose, &ramp::gold};
  int column = 0;
  // Each shelf starts three books further on, so its scatter and bindings differ from its
  // neighbours'.
  int book = shelf * 3;
  while (column < kWallTileWidth) {
    // A spine is two pixels wide where the scatter hits with oneIn 3, else one.
    const int width = scattered(book, shelf, 31, 3) ? 2 : 1;
    // A spine stands a row short of the board above, less one and/or two more rows by scatter:
    // with space 9 it is 8, 7, 6 or 5 rows tall.
    const int height = space - 1 - (scattered(book, shelf, 32, 2) ? 1 : 0) - (scattered(book, shelf, 33, 4) ? 2 : 0);
    // Book 3 on shelf 1 takes (3*5 + 1) % 6 = 4, rose. Each next book moves five places round six
    // bindings, so neighbours never share one.
    const Ramp& binding = *bindings[static_cast<std::size_t>(book * 5 + shelf) % 6];
    for (int offset = 0; offset < width && column + offset < kWallTileWidth; ++offset) {
      const Tone tone = offset == 0 ? Tone::base : Tone::lo;
      face.fill(column + offset, shelfTop, column + offset + 1, shelfTop + height, binding, tone);
      // A band of gilt across the spine.
      face.paint(column + offset, shelfTop + height - 2, ramp::gold, Tone::hi);
    }
    // A dark pixel tops the spine's last column. A two-pixel book begun at column 15 would put it
    // at 16, so it is held to 15.
    face.paint(column + width - 1 < kWallTileWidth ? column + width - 1 : kWallTileWidth - 1, shelfTop + height - 1,
               binding, Tone::lo);
    column += width;
    ++book;
  }
}

void bookcase(WallFace& face) {
  face.fill(0, 0, kWallTileWidth, kBookCorniceRow, ramp::room, Tone::deep);
  for (int shelf = 0; shelf < 4; ++shelf) {
    const int board = kShelfRows[shelf];
    face.fill(0, board, kWallTileWidth, board + kShelfDepth, ramp::room, Tone::base);
    face.fill(0, board + kShelfDepth - 1, kWallTileWidth, board + kShelfDepth, ramp::room, Tone::hi);
    const int nextBoard = shelf + 1 < 4 ? kShelfRows[shelf + 1] : kBookCorniceRow;
    books(face, board + kShelfDepth, nextBoard - board - kShelfDepth, shelf);
  }
  cornice(face);
}

void panelling(WallFace& face) {
  for (int row = 0; row < kBookCorniceRow; ++row)
    for (int column = 0; column < kWallTileWidth; ++column) {
      Tone tone = Tone::base;
      // Lit beats shaded where lines cross (column 0 on row 12, column 15 on row 13), and the two
      // bottom rows are shaded over all.
      if (row == 12 || column == kWallTileWidth - 1) tone = Tone::lo;
      if (row == 13 || column == 0) tone = Tone::hi;
      if (row < 2) tone = Tone::lo;
      face.paint(column, row, ramp::room, tone);
    }
  cornice(face);
}

void cowboyPicture(WallFace& face) {
  const FaceLegend legend{{'k', {&ramp::outline, Tone::base}}, {'1', {&ramp::gilt, Tone::hi}},
                          {'G', {&ramp::gilt, Tone::base}},    {'g', {&ramp::gilt, Tone::lo}},
                          {'S', {&ramp::azure, Tone::base}},   {'s', {&ramp::azure, Tone::hi}},
                          {'H', {&ramp::timber, Tone::lo}},    {'h', {&ramp::timber, Tone::deep}},
                          {'F', {&ramp::citrus, Tone::base}},  {'f', {&ramp::citrus, Tone::lo}},
                          {'R', {&ramp::scarlet, Tone::base}}, {'D', {&ramp::citrus, Tone::hi}},
                          {'e', {&ramp::outline, Tone::base}}};
  // The picture spans twenty rows, from row 39 down to row 20, over columns 1 to 14; stamp throws
  // on any character the legend lacks.
  face.stamp(1, 39,
             {
                 "....gg........",
                 "...g..g.......",
                 "k1111111111111",
                 "k1kkkkkkkkkkkg",
                 "k1kSsSSSSSSSkg",
                 "k1kSSSHHSSsSkg",
                 "k1kSSHHHHSSSkg",
                 "k1kSsHHHHSSSkg",
                 "k1kHHHHHHHHSkg",
                 "k1kSShFFhSSSkg",
                 "k1kSSFeFeSSSkg",
                 "k1kSSFFFfSSSkg",
                 "k1kSSFkkfSSSkg",
                 "k1kSSRRRRSSSkg",
                 "k1kSHRRRRHSSkg",
                 "k1kHHHRRHHHSkg",
                 "k1kDHHHHHHHDkg",
                 "k1kDDHHHHHDDkg",
                 "k1kkkkkkkkkkkg",
                 "kggggggggggggg",
             },
             legend);
}

}  // namespace

WallFace bookworldWall(std::string_view tile) {
  WallFace face;
  if (tile == "book") {
    bookcase(face);
    return face;
  }
  if (tile == "cowboy") {
    panelling(face);
    cowboyPicture(face);
    return face;
  }
  failUnknownWallTile("bookworld", tile);
}

}  // namespace twinnel::art
