/*
 * Checks how a light beam is drawn: one `lightBeam.d0` segment per eight pixels of length laid out
 * and flipped per camera quarter, an optional end piece, when `updateAppearance` rebuilds, and how
 * the held animation step follows room time. `lightBeamItem` builds a beam box from a direction
 * and length, and `addBeamAnimation` registers the segment animation that every test except the
 * last needs. Segment positions are read back through `beamSegmentPositions`, which skips the end
 * piece. The rebuild tests share one `AppearanceMemory` and `ItemAppearance` across calls, because
 * the return value of `updateAppearance` reports whether that pair was rebuilt.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "appearance_fixtures.h"
#include "world/error.h"

namespace twinnel::render {
namespace {

using appearance_fixtures::AppearanceScene;
using appearance_fixtures::itemOf;
using world::BeamEnd;
using world::ItemType;

// Beams in these tests run only along x or y, one unit step per axis.
constexpr world::Xyz kBeamAlongPlusX{1, 0, 0};
constexpr world::Xyz kBeamAlongMinusX{-1, 0, 0};
constexpr world::Xyz kBeamAlongPlusY{0, 1, 0};

// A beam run `length` long from the origin, 8 × 8 across, as the lamps make them.
world::LiveItem lightBeamItem(const world::Xyz& direction, double length, BeamEnd end = BeamEnd::none) {
  world::LiveItem item = itemOf(ItemType::lightBeam);
  auto& state = std::get<world::LightBeamPayload>(item.payload);
  state.direction = direction;
  state.end = end;
  // Any direction with a zero x is treated as running along y; the other two sides stay 8.
  const bool alongX = direction.x != 0;
  item.state.box = {0, 0, 0, alongX ? length : 8, alongX ? 8 : length, 8};
  return item;
}

// The sheet's segment animation: three entries at half speed, 80 ms each.
void addBeamAnimation(AppearanceScene& scene) {
  // Only this id is registered; the terminus sprite is checked by its id alone.
  scene.sheet.animations["lightBeam.d0"] = {{"lightBeam.1", "lightBeam.2", "lightBeam.3"}, 0.5};
}

// Collects only segment sprites, so the end piece never counts toward the positions.
std::vector<world::Xy> beamSegmentPositions(const ItemAppearance& appearance) {
  std::vector<world::Xy> positions;
  for (const SpriteDescriptor& sprite : appearance.sprites) {
    if (sprite.animationId == "lightBeam.d0") positions.push_back({sprite.x, sprite.y});
  }
  return positions;
}

// One layout row: `flipped` and `reversed` must hold for every sprite of the beam, not just the
// first.
struct BeamSegmentsCase {
  std::string name;
  world::Xyz direction;
  double length = 0;
  std::size_t quarter = 0;
  std::vector<world::Xy> positions;
  bool flipped = false;
  bool reversed = false;
};

void PrintTo(const BeamSegmentsCase& beamSegmentsCase, std::ostream* out) { *out << beamSegmentsCase.name; }

class LightBeamSegments : public ::testing::TestWithParam<BeamSegmentsCase> {};

// Segments sit every 8 pixels from where the light enters, drawn from the corner of their cell
// nearest the viewer; they flow the way the light goes on screen.
TEST_P(LightBeamSegments, AreLaidAlongTheBeamForTheQuarter) {
  const BeamSegmentsCase& expected = GetParam();
  AppearanceScene scene;
  addBeamAnimation(scene);
  scene.quarterIndex = expected.quarter;
  const ItemAppearance appearance = scene.appearanceOf(lightBeamItem(expected.direction, expected.length));
  EXPECT_EQ(beamSegmentPositions(appearance), expected.positions);
  // Catches any extra sprite, since these beams are built with no end piece.
  ASSERT_EQ(appearance.sprites.size(), expected.positions.size());
  for (const SpriteDescriptor& sprite : appearance.sprites) {
    EXPECT_EQ(sprite.flipX, expected.flipped);
    EXPECT_EQ(sprite.reverse, expected.reversed);
    // Segments neither start from a frame phase nor carry an anchor, unlike the end piece.
    EXPECT_FALSE(sprite.startFramePhase);
    EXPECT_FALSE(sprite.anchor);
  }
}

// For +x at quarter 0 a 24-long beam gives three segments stepping by (-8, -4); the same beam
// along -x lists them from the far end and is reversed, while at quarter 2 it flows forward.
INSTANTIATE_TEST_SUITE_P(
    LightBeamAppearance, LightBeamSegments,
    ::testing::Values(
        BeamSegmentsCase{"PlusXAtQuarter0", kBeamAlongPlusX, 24, 0, {{0, 0}, {-8, -4}, {-16, -8}}, false, false},
        BeamSegmentsCase{"PlusXAtQuarter1", kBeamAlongPlusX, 24, 1, {{8, 4}, {16, 0}, {24, -4}}, true, false},
        BeamSegmentsCase{"PlusXAtQuarter2", kBeamAlongPlusX, 24, 2, {{0, 8}, {8, 12}, {16, 16}}, false, true},
        BeamSegmentsCase{"PlusXAtQuarter3", kBeamAlongPlusX, 24, 3, {{-8, 4}, {-16, 8}, {-24, 12}}, true, true},
        BeamSegmentsCase{
            "MinusXStartsAtTheFarEnd", kBeamAlongMinusX, 24, 0, {{-16, -8}, {-8, -4}, {0, 0}}, false, true},
        BeamSegmentsCase{
            "MinusXAtQuarter2FlowsForward", kBeamAlongMinusX, 24, 2, {{16, 16}, {8, 12}, {0, 8}}, false, false},
        BeamSegmentsCase{
            "PlusYIsFlippedInTheDefaultView", kBeamAlongPlusY, 24, 0, {{0, 0}, {8, -4}, {16, -8}}, true, false},
        BeamSegmentsCase{"PlusYAtQuarter1", kBeamAlongPlusY, 16, 1, {{8, 4}, {16, 8}}, false, true},
        BeamSegmentsCase{
            "MinusXOfAnOddLengthOverhangsTheStart", kBeamAlongMinusX, 12, 0, {{-4, -2}, {4, 2}}, false, true},
        BeamSegmentsCase{"ShortestBeamStillHasOneSegment", kBeamAlongPlusX, 3, 0, {{0, 0}}, false, false}),
    [](const ::testing::TestParamInfo<BeamSegmentsCase>& testCase) { return testCase.param.name; });

// Count is length / 8 rounded half up, with a minimum of one: 3.9 gives 0.49 yet still one, 4
// gives 0.5 and so one, 11.9 gives 1, 12 gives 1.5 and so 2, 2048 gives 256.
TEST(LightBeamAppearance, CountsOneSegmentPerEightPixelsRoundedHalfUp) {
  AppearanceScene scene;
  addBeamAnimation(scene);
  for (const auto& [length, count] : std::vector<std::pair<double, std::size_t>>{
           {0, 1}, {3.9, 1}, {4, 1}, {11.9, 1}, {12, 2}, {20, 3}, {2048, 256}}) {
    EXPECT_EQ(scene.appearanceOf(lightBeamItem(kBeamAlongPlusX, length)).sprites.size(), count) << length;
  }
}

struct BeamTerminusCase {
  std::string name;
  world::Xyz direction;
  std::size_t quarter = 0;
  world::Xy position;
};

void PrintTo(const BeamTerminusCase& beamTerminusCase, std::ostream* out) { *out << beamTerminusCase.name; }

class LightBeamTerminus : public ::testing::TestWithParam<BeamTerminusCase> {};

// The end piece is centred on the middle of the beam's far face.
TEST_P(LightBeamTerminus, SitsCentredOnTheEndOfTheLight) {
  AppearanceScene scene;
  addBeamAnimation(scene);
  scene.quarterIndex = GetParam().quarter;
  const ItemAppearance appearance = scene.appearanceOf(lightBeamItem(GetParam().direction, 24, BeamEnd::terminus));
  // Three segments for length 24 plus the end piece, which is always last.
  ASSERT_EQ(appearance.sprites.size(), 4u);
  const SpriteDescriptor& terminus = appearance.sprites.back();
  EXPECT_EQ(terminus.animationId, "lightBeam.terminus");
  // The end piece is anchored at its own centre, unlike the segments.
  EXPECT_EQ(terminus.anchor, (world::Xy{0.5, 0.5}));
  EXPECT_EQ((world::Xy{terminus.x, terminus.y}), GetParam().position);
  EXPECT_FALSE(terminus.flipX);
}

// Each position is the centre of the far face, so it moves with both direction and quarter.
INSTANTIATE_TEST_SUITE_P(LightBeamAppearance, LightBeamTerminus,
                         ::testing::Values(BeamTerminusCase{"PlusX", kBeamAlongPlusX, 0, {-20, -18}},
                                           BeamTerminusCase{"MinusX", kBeamAlongMinusX, 0, {4, -6}},
                                           BeamTerminusCase{"PlusXAtQuarter2", kBeamAlongPlusX, 2, {20, 10}},
                                           BeamTerminusCase{"PlusY", kBeamAlongPlusY, 0, {20, -18}}),
                         [](const ::testing::TestParamInfo<BeamTerminusCase>& testCase) {
                           return testCase.param.name;
                         });

TEST(LightBeamAppearance, HasNoEndPieceWhenTheLightRunsOutOrIsReflected) {
  AppearanceScene scene;
  addBeamAnimation(scene);
  // Neither running out nor reflecting adds an end piece; the segment count stays at three either
  // way.
  for (const BeamEnd end : {BeamEnd::none, BeamEnd::reflectLeft, BeamEnd::reflectRight}) {
    const ItemAppearance appearance = scene.appearanceOf(lightBeamItem(kBeamAlongPlusX, 24, end));
    EXPECT_EQ(beamSegmentPositions(appearance).size(), 3u);
    EXPECT_EQ(appearance.sprites.size(), 3u);
  }
}

// A true result means the appearance was rebuilt; the single memory carries the last inputs from
// call to call.
TEST(LightBeamAppearance, RebuildsOnlyForDirectionEndLengthOrQuarter) {
  AppearanceScene scene;
  addBeamAnimation(scene);
  world::LiveItem beam = lightBeamItem(kBeamAlongPlusX, 24);
  auto& state = std::get<world::LightBeamPayload>(beam.payload);
  AppearanceMemory memory;
  ItemAppearance appearance;
  EXPECT_TRUE(updateAppearance(beam, scene.context(), memory, appearance));

  scene.room.roomTime = 500;
  // Moving the box, passing room time and switching between two ends that draw no end piece
  // together cause no rebuild.
  beam.state.box.x += 16;  // a lamp carried along moves its beams
  state.end = BeamEnd::reflectLeft;
  EXPECT_FALSE(updateAppearance(beam, scene.context(), memory, appearance));

  state.end = BeamEnd::terminus;
  EXPECT_TRUE(updateAppearance(beam, scene.context(), memory, appearance));
  // The length changes while the count stays at three (24.5 / 8 rounds to 3), yet it still
  // rebuilds.
  beam.state.box.xd = 24.5;
  EXPECT_TRUE(updateAppearance(beam, scene.context(), memory, appearance));
  state.direction = kBeamAlongMinusX;
  EXPECT_TRUE(updateAppearance(beam, scene.context(), memory, appearance));
  scene.quarterIndex = 3;
  EXPECT_TRUE(updateAppearance(beam, scene.context(), memory, appearance));
  // A repeat with nothing changed returns false.
  EXPECT_FALSE(updateAppearance(beam, scene.context(), memory, appearance));
}

// One step per 80 ms of room time at the sheet's half speed.
TEST(LightBeamAppearance, HoldsEverySegmentOnTheStepOfRoomTime) {
  AppearanceScene scene;
  addBeamAnimation(scene);
  const world::LiveItem beam = lightBeamItem(kBeamAlongPlusX, 64);
  AppearanceMemory memory;
  ItemAppearance appearance;
  for (const auto& [roomTime, step] :
       std::vector<std::pair<double, std::uint64_t>>{{0, 0}, {79.9, 0}, {80, 1}, {250, 3}, {8000, 100}}) {
    scene.room.roomTime = roomTime;
    updateAppearance(beam, scene.context(), memory, appearance);
    EXPECT_EQ(appearance.frame.heldAnimationStep, step) << roomTime;
  }
  // A beam made later shows the same entry as one made long ago.
  EXPECT_EQ(scene.appearanceOf(beam).frame.heldAnimationStep, std::uint64_t{100});
}

TEST(LightBeamAppearance, StandsStillWhilePausedEvenWhenRebuilt) {
  AppearanceScene scene;
  addBeamAnimation(scene);
  scene.room.roomTime = 250;
  const world::LiveItem beam = lightBeamItem(kBeamAlongPlusX, 64);
  AppearanceMemory memory;
  ItemAppearance appearance;
  updateAppearance(beam, scene.context(), memory, appearance);
  scene.paused = true;
  // The quarter change forces a rebuild, yet the step stays at 250 / 80 rounded down, which is 3.
  scene.frameMs = 0;  // room time does not pass while paused
  for (const std::size_t quarter : {0u, 1u}) {
    scene.quarterIndex = quarter;
    updateAppearance(beam, scene.context(), memory, appearance);
    EXPECT_EQ(appearance.frame.heldAnimationStep, std::uint64_t{3}) << quarter;
  }
}

// No animation is registered here, so building the beam must throw `Error`; any other exception
// escapes and fails the test too.
TEST(LightBeamAppearance, FailsWithoutTheSegmentAnimation) {
  AppearanceScene scene;
  try {
    scene.appearanceOf(lightBeamItem(kBeamAlongPlusX, 24));
    FAIL() << "expected an error";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "no animation with id \"lightBeam.d0\" in the current spritesheet");
  }
}

}  // namespace
}  // namespace twinnel::render
