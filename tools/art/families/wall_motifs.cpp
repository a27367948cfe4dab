/*
 * Holds shared painting steps for the planets' walls. layStone fills a band of rows with offset
 * courses of blocks, capWall tops a face, and cutRecess sinks a shaded opening. Each paints over
 * whatever the face already holds.
 */
#include "art/families/wall_motifs.h"

namespace twinnel::art {

void layStone(WallFace& face, const Ramp& stone, const Coursing& coursing) {
  for (int row = coursing.row0; row < coursing.row1; ++row) {
    // courseHeight and blockWidth must be positive. With {7, 8, row0 0}, row 9 is course 1, its
    // row 2, so joints shift by 4; column 3 then gives alongBlock 7, a joint, and is painted lo.
    const int course = (row - coursing.row0) / coursing.courseHeight;
    const int rowInCourse = (row - coursing.row0) % coursing.courseHeight;
    const int jointOffset = course % 2 == 0 ? 0 : coursing.blockWidth / 2;
    for (int column = 0; column < kWallTileWidth; ++column) {
      const int alongBlock = (column + jointOffset) % coursing.blockWidth;
      Tone tone = Tone::base;
      // Joint shade outranks block light, which outranks the scattered pits.
      if (rowInCourse == 0 || alongBlock == coursing.blockWidth - 1) {
        tone = Tone::lo;
      } else if (rowInCourse == coursing.courseHeight - 1 || alongBlock == 0) {
        tone = Tone::hi;
      } else if (scattered(column, row, coursing.salt, 13)) {
        tone = Tone::lo;
      }
      face.paint(column, row, stone, tone);
    }
  }
}

void capWall(WallFace& face, const Ramp& coping) {
  face.fill(0, kWallFaceHeight - 1, kWallTileWidth, kWallFaceHeight, ramp::outline, Tone::base);
  face.fill(0, kWallFaceHeight - 3, kWallTileWidth, kWallFaceHeight - 1, coping, Tone::hi);
  face.fill(0, kWallFaceHeight - 4, kWallTileWidth, kWallFaceHeight - 3, coping, Tone::lo);
}

void cutRecess(WallFace& face, const Ramp& stone, int column0, int row0, int column1, int row1) {
  // The edges follow the fill, and the row0 hi strip runs last, so it takes both of that row's
  // corners.
  face.fill(column0, row0, column1, row1, stone, Tone::deep);
  face.fill(column0, row0, column0 + 1, row1, stone, Tone::hi);
  face.fill(column1 - 1, row0, column1, row1, stone, Tone::lo);
  face.fill(column0, row1 - 1, column1, row1, stone, Tone::lo);
  face.fill(column0, row0, column1, row0 + 1, stone, Tone::hi);
}

}  // namespace twinnel::art
