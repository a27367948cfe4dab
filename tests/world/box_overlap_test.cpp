/*
 * Checks boxesOverlap, with each Box given as x, y, z then its extents xd, yd, zd. Every case runs
 * with the arguments both ways round, so the relation must be symmetric. Boxes that only share a
 * face or an edge do not overlap; any sinking, even 0.001 into the top, does.
 */
#include "world/room/box_overlap.h"

#include <gtest/gtest.h>

#include <string>

namespace twinnel::world {
namespace {

struct OverlapCase {
  const char* name;
  Box other;
  bool overlaps;
};

// Every case is measured against a 16-pixel cube at the origin.
constexpr Box kCube{0, 0, 0, 16, 16, 16};

class BoxesOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

// FaceToFaceInX starts the other box at x = 16, where the cube ends, so the x ranges meet only at
// an end point; treating the ranges as open makes that apart.
TEST_P(BoxesOverlapTest, OverlapNeedsOpenIntervalsToMeetOnAllAxes) {
  EXPECT_EQ(boxesOverlap(kCube, GetParam().other), GetParam().overlaps);
  EXPECT_EQ(boxesOverlap(GetParam().other, kCube), GetParam().overlaps);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxesOverlapTest,
    ::testing::Values(OverlapCase{"RestingOnTop", {0, 0, 16, 16, 16, 16}, false},
                      OverlapCase{"SunkIntoTheTop", {0, 0, 15.999, 16, 16, 16}, true},
                      OverlapCase{"FaceToFaceInX", {16, 0, 0, 16, 16, 16}, false},
                      OverlapCase{"FaceToFaceInY", {0, -16, 0, 16, 16, 16}, false},
                      OverlapCase{"SharingOnlyAnEdge", {16, 16, 0, 16, 16, 16}, false},
                      OverlapCase{"Inside", {4, 4, 4, 2, 2, 2}, true},
                      OverlapCase{"Enclosing", {-8, -8, -8, 32, 32, 32}, true},
                      OverlapCase{"CrossingACorner", {12, 12, 12, 16, 16, 16}, true},
                      OverlapCase{"ApartInZOnly", {0, 0, 40, 16, 16, 16}, false}),
    [](const ::testing::TestParamInfo<OverlapCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace twinnel::world
