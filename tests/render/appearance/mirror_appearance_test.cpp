/*
 * Checks mirrors: the number `mirrorNumber` gives from orientation, camera angle and flip
 * progress, the sprites built from it, which glass sprite follows the camera, when a flip causes a
 * rebuild, and the face-on glass rectangle. `mirrorState` builds a payload with no flip by
 * default, and `mirrorItem` wraps one in an item whose config and payload agree. Camera angles are
 * unit vectors, with the four quarters at {1, 0}, {0, 1}, {-1, 0} and {0, -1} and in-between
 * angles made by `mirrorCameraAtDegrees`.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "appearance_fixtures.h"
#include "render/appearance/mirror_number.h"

namespace twinnel::render {
namespace {

using appearance_fixtures::AppearanceScene;
using appearance_fixtures::describe;
using appearance_fixtures::itemOf;
using world::FlipDirection;
using world::ItemType;
using world::MirrorOrientation;

// `kNever` as the flip time means no flip is under way, so only orientation and camera count.
world::MirrorPayload mirrorState(MirrorOrientation orientation, double flippedAt = world::kNever,
                                 FlipDirection flipDirection = FlipDirection::clockwise) {
  world::MirrorPayload state;
  state.orientation = orientation;
  state.flippedAtRoomTime = flippedAt;
  state.flipDirection = flipDirection;
  return state;
}

world::LiveItem mirrorItem(MirrorOrientation orientation) {
  world::LiveItem item = itemOf(ItemType::mirror, world::MirrorConfig{orientation});
  // Replaces the payload so the item starts in the config's orientation with no flip.
  item.payload = mirrorState(orientation);
  return item;
}

// Converts degrees to a unit (cos, sin) vector; 0 degrees matches the default quarter {1, 0}.
world::Xy mirrorCameraAtDegrees(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {std::cos(radians), std::sin(radians)};
}

struct MirrorNumberCase {
  std::string name;
  world::Xy drawingAngle;
  MirrorOrientation orientation = MirrorOrientation::awayLeft;
  int number = 0;
  FlipDirection flipDirection = FlipDirection::clockwise;
  double flippedAt = world::kNever;
  double roomTime = 0;
};

void PrintTo(const MirrorNumberCase& mirrorNumberCase, std::ostream* out) { *out << mirrorNumberCase.name; }

// A flip at room time 100 lasts until 300; the mirror's orientation is already the new one.
std::vector<MirrorNumberCase> mirrorNumberCases() {
  using enum MirrorOrientation;
  using enum FlipDirection;
  // Numbers run from 0 to 3: at the default quarter awayLeft is 1 and awayRight 3, and a 30 degree
  // turn moves awayLeft to 2 where 20 degrees leaves it at 1.
  return {
      {"AwayLeftAtTheDefaultQuarter", {1, 0}, awayLeft, 1},
      {"AwayRightAtTheDefaultQuarter", {1, 0}, awayRight, 3},
      {"AwayLeftAtQuarter1", {0, 1}, awayLeft, 3},
      {"AwayRightAtQuarter1", {0, 1}, awayRight, 1},
      {"AwayLeftAtQuarter2", {-1, 0}, awayLeft, 1},
      {"AwayLeftAtQuarter3WrapsBelowZero", {0, -1}, awayLeft, 3},
      {"AwayRightAtQuarter3", {0, -1}, awayRight, 1},
      {"ThirtyDegreesIntoATurn", mirrorCameraAtDegrees(30), awayLeft, 2},
      {"TwentyDegreesIntoATurn", mirrorCameraAtDegrees(20), awayLeft, 1},
      {"TurningBackwards", mirrorCameraAtDegrees(-30), awayLeft, 0},
      {"FlipJustStartedShowsTheOldDiagonal", {1, 0}, awayRight, 1, clockwise, 100, 100},
      {"QuarterIntoAClockwiseFlipRoundsHalfUp", {1, 0}, awayRight, 2, clockwise, 100, 150},
      {"HalfwayThroughAClockwiseFlip", {1, 0}, awayRight, 2, clockwise, 100, 200},
      {"FlipDone", {1, 0}, awayRight, 3, clockwise, 100, 300},
      {"QuarterIntoAnAnticlockwiseFlip", {1, 0}, awayRight, 1, anticlockwise, 100, 150},
      {"HalfwayThroughAnAnticlockwiseFlip", {1, 0}, awayLeft, 2, anticlockwise, 100, 200},
      {"AnticlockwiseFlipJustStarted", {1, 0}, awayLeft, 3, anticlockwise, 100, 100},
  };
}

class MirrorNumberOf : public ::testing::TestWithParam<MirrorNumberCase> {};

TEST_P(MirrorNumberOf, FollowsTheCameraAndTheFlip) {
  const MirrorNumberCase& expected = GetParam();
  const world::MirrorPayload mirror = mirrorState(expected.orientation, expected.flippedAt, expected.flipDirection);
  // The three-argument overload takes the angle and room time directly instead of a context.
  EXPECT_EQ(mirrorNumber(mirror, expected.drawingAngle, expected.roomTime), expected.number);
}

INSTANTIATE_TEST_SUITE_P(MirrorAppearance, MirrorNumberOf, ::testing::ValuesIn(mirrorNumberCases()),
                         [](const ::testing::TestParamInfo<MirrorNumberCase>& testCase) {
                           return testCase.param.name;
                         });

struct MirrorSpritesCase {
  std::string name;
  MirrorOrientation orientation = MirrorOrientation::awayLeft;
  std::size_t quarter = 0;
  std::vector<std::string> expected;
};

void PrintTo(const MirrorSpritesCase& mirrorSpritesCase, std::ostream* out) { *out << mirrorSpritesCase.name; }

class MirrorSprites : public ::testing::TestWithParam<MirrorSpritesCase> {};

TEST_P(MirrorSprites, StackTheGlassBetweenBaseAndCap) {
  AppearanceScene scene;
  scene.quarterIndex = GetParam().quarter;
  EXPECT_EQ(describe(scene.appearanceOf(mirrorItem(GetParam().orientation))), GetParam().expected);
}

// Seen square on, the glass gets its front and stays unflipped at every quarter.
std::vector<MirrorSpritesCase> mirrorSpritesCases() {
  using enum MirrorOrientation;
  // Seen face on, the sprites include a front pane between the glass and the cap, with no `~` at
  // either quarter.
  const std::vector<std::string> faceOn = {"mirror.bottom", "mirror.d3", "mirror.d3.front", "mirror.top"};
  // awayLeft at quarter 0 is number 1, a diagonal; awayRight at quarter 0 is 3, face on.
  return {
      {"Diagonal", awayLeft, 0, {"mirror.bottom", "mirror.d1", "mirror.top"}},
      {"DiagonalFlippedAtAnOddQuarter", awayRight, 1, {"mirror.bottom~", "mirror.d1~", "mirror.top~"}},
      {"FaceOn", awayRight, 0, faceOn},
      {"FaceOnAtAnOddQuarter", awayLeft, 1, faceOn},
  };
}

INSTANTIATE_TEST_SUITE_P(MirrorAppearance, MirrorSprites, ::testing::ValuesIn(mirrorSpritesCases()),
                         [](const ::testing::TestParamInfo<MirrorSpritesCase>& testCase) {
                           return testCase.param.name;
                         });

TEST(MirrorAppearance, RepeatsTheGlassOverTheMirrorsBlocks) {
  AppearanceScene scene;
  const ItemAppearance appearance = scene.appearanceOf(mirrorItem(MirrorOrientation::awayLeft));
  // Only the glass, the second sprite, points at the quarter orientations; the base has none.
  EXPECT_EQ(appearance.sprites[1].cameraQuarterAngle, &world::kQuarterOrientations[0]);
  EXPECT_EQ(appearance.sprites[0].cameraQuarterAngle, nullptr);
}

// Rebuilt as the glass swings through a flip, not on every frame of it.
TEST(MirrorAppearance, RebuildsWhenTheNumberChanges) {
  AppearanceScene scene;
  world::LiveItem mirror = mirrorItem(MirrorOrientation::awayLeft);
  AppearanceMemory memory;
  ItemAppearance appearance;
  EXPECT_TRUE(updateAppearance(mirror, scene.context(), memory, appearance));

  // The flip starts at the current time, so the number is still the old 1 and nothing is rebuilt.
  scene.room.roomTime = 1000;
  mirror.payload = mirrorState(MirrorOrientation::awayRight, 1000, FlipDirection::clockwise);
  EXPECT_FALSE(updateAppearance(mirror, scene.context(), memory, appearance));
  scene.room.roomTime = 1050;
  // 50 ms in, the number rounds to 2 and the diagonal glass changes to `d2`.
  EXPECT_TRUE(updateAppearance(mirror, scene.context(), memory, appearance));
  EXPECT_EQ(describe(appearance), (std::vector<std::string>{"mirror.bottom", "mirror.d2", "mirror.top"}));
  scene.room.roomTime = 1100;
  EXPECT_FALSE(updateAppearance(mirror, scene.context(), memory, appearance));
  scene.room.roomTime = 1200;
  // 200 ms in, the flip is done and the mirror shows face on; after that, time alone brings no
  // rebuild.
  EXPECT_TRUE(updateAppearance(mirror, scene.context(), memory, appearance));
  EXPECT_TRUE(isFaceOn(mirrorNumber(mirror, scene.context())));
  scene.room.roomTime = 5000;
  EXPECT_FALSE(updateAppearance(mirror, scene.context(), memory, appearance));
}

TEST(MirrorAppearance, HasOnePaneOfGlassPerBlock) {
  // Filled with two rects first; a single rect afterwards shows the call does not keep what was
  // there.
  std::vector<MirrorSurfaceRect> rects = {{{1, 1}, {1, 1}}, {{2, 2}, {2, 2}}};
  faceOnSurfaceRectsInto(mirrorItem(MirrorOrientation::awayRight), rects);
  ASSERT_EQ(rects.size(), 1u);
  // One face-on block at the default quarter gives a 26 by 11 pane at (-13, -18).
  EXPECT_EQ(rects[0].position, (world::Xy{-13, -18}));
  EXPECT_EQ(rects[0].size, (world::Xy{26, 11}));
}

}  // namespace
}  // namespace twinnel::render
