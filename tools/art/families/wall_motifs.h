#pragma once

#include "art/families/wall_face.h"

// Building blocks shared by the planets' walls.

namespace twinnel::art {

// Courses of dressed stone between two face rows: each course's lowest row is its bed joint,
// blocks catch the light along their top row, and the joints of alternate courses are offset
// by half a block so the bond runs on across tiles.
struct Coursing {
  int courseHeight;
  int blockWidth;
  int row0;
  int row1;
  int salt;  // picks the pits and chips scattered over the stone
};
void layStone(WallFace& face, const Ramp& stone, const Coursing& coursing);

// The top of a wall: its rim outlined against what lies beyond, a lit coping under it.
void capWall(WallFace& face, const Ramp& coping);

// An opening in the face: a niche or window whose inside is deep shade, its reveal lit on
// the left and shaded on the right, rows [row0, row1) of columns [column0, column1).
void cutRecess(WallFace& face, const Ramp& stone, int column0, int row0, int column1, int row1);

}  // namespace twinnel::art
