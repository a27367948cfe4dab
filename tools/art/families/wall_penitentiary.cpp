/*
 * Builds the penitentiary's wall faces. Every tile starts from dampStone's shaded courses and
 * streaks, then gets a ring with hanging chain or a skeleton stamped over it by name. No tile is
 * left plain, and any other name fails.
 */
#include "art/families/wall_motifs.h"
#include "art/families/wall_planets.h"

// The penitentiary: damp, streaked stone a shade darker than anywhere else, with iron rings
// for chains and the bones of those who were left hanging in them.

namespace twinnel::art {

namespace {

// The room's colour with its light taken away.
constexpr Ramp kGrimStone{ink::replaceLight, ink::replaceDark, ink::shadow, ink::pureBlack, ink::pureBlack};

// Streaks start at row 20 plus their column, so column 3 begins at row 23 and column 12 at row 32,
// and both run up to kWallFaceHeight - 2. Rows that are multiples of 7 are skipped; these are the
// bed-joint rows of the 7-row courses laid from row 0.
void dampStone(WallFace& face) {
  layStone(face, kGrimStone, {7, 8, 0, kWallFaceHeight - 1, 9});
  // Streaks where water runs down from the top.
  for (const int column : {3, 12})
    for (int row = 20 + column; row < kWallFaceHeight - 1; ++row)
      if (row % 7 != 0) face.paint(column, row, kGrimStone, Tone::lo);
  face.fill(0, kWallFaceHeight - 1, kWallTileWidth, kWallFaceHeight, ramp::outline, Tone::base);
}

void ringAndChain(WallFace& face) {
  const FaceLegend legend{{'k', {&ramp::outline, Tone::base}}, {'1', {&ramp::steel, Tone::hi}},
                          {'S', {&ramp::steel, Tone::base}},   {'s', {&ramp::steel, Tone::lo}}};
  // The stamp is nine columns by 23 rows, placed at column 4 and row 38, in outline and three
  // steel tones.
  face.stamp(4, 38,
             {
                 "..kkkkk..",
                 "..k1SSk..",
                 "..kSkSk..",
                 "...k1k...",
                 "..kk1kk..",
                 ".k1SSSsk.",
                 "k1k...ksk",
                 "k1k...ksk",
                 "k1k...ksk",
                 ".ksk.ksk.",
                 "..ksssk..",
                 "...kSk...",
                 "...k1k...",
                 "....k....",
                 "...kSk...",
                 "...k1k...",
                 "....k....",
                 "...kSk...",
                 "...ksk...",
                 "..k1SSk..",
                 ".k1k.kSk.",
                 ".kSk.ksk.",
                 "..kkkkk..",
             },
             legend);
}

void skeleton(WallFace& face) {
  const FaceLegend legend{{'k', {&ramp::outline, Tone::base}}, {'W', {&ramp::bone, Tone::base}},
                          {'w', {&ramp::bone, Tone::lo}},      {'S', {&ramp::steel, Tone::lo}},
                          {'1', {&ramp::steel, Tone::hi}}};
  // This stamp spans 16 columns by 32 rows from column 0 and row 41, in bone with steel at both
  // ends of its first four row strings.
  face.stamp(0, 41,
             {
                 "1k............k1",
                 "Sk............kS",
                 "1k............k1",
                 "SSk..........kSS",
                 "kWk...kkkk...kWk",
                 ".kWk.kWWWwk.kWk.",
                 "..kWkWkWkWwkWk..",
                 "...kWWkWkWwWk...",
                 "....kWWWWWwk....",
                 ".....kWkWwk.....",
                 "......kWWk......",
                 "....kkkWWkkk....",
                 "...kWWWWWWWwk...",
                 "...kWkWkWkWwk...",
                 "...kWWWWWWWwk...",
                 "....kWkWkWwk....",
                 "....kWWWWWwk....",
                 ".....kkWWkk.....",
                 "......kWwk......",
                 ".....kWWWwk.....",
                 "....kWWkkWwk....",
                 "....kWk..kWk....",
                 "....kWk..kWk....",
                 "....kWk..kWk....",
                 "....kWwk.kWk....",
                 "....kWk..kWk....",
                 "....kWk..kWk....",
                 "....kWk..kWk....",
                 "....kWk..kwk....",
                 "....kWk..kwk....",
                 "...kWWk..kWwk...",
                 "...kkkk..kkkk...",
             },
             legend);
}

}  // namespace

WallFace penitentiaryWall(std::string_view tile) {
  WallFace face;
  // The stone goes down before either stamp so the stamp covers it.
  dampStone(face);
  if (tile == "loop") {
    ringAndChain(face);
    return face;
  }
  if (tile == "skeleton") {
    skeleton(face);
    return face;
  }
  // failUnknownWallTile throws, so control never runs off the end without a face.
  failUnknownWallTile("penitentiary", tile);
}

}  // namespace twinnel::art
