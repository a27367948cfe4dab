/*
 * Each test builds a TraceRoom, where a block-sized source sits at the origin, and adds what lies
 * ahead. It then compares the runs that traceBeam reports through its callback, in order, with the
 * expected box, direction and end of each. With nothing in the way there is one run of 2048 pixels
 * ending in none. A solid item cuts the run with a terminus. A mirror that covers the beam fully
 * ends the run with a reflection and starts a new run at right angles, up to kMaxStretchesPerBeam
 * runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "room_fixtures.h"
#include "world/light/beam_trace.h"
#include "world/room/room_operations.h"

// Tracing one beam through a room put together item by item: where each run lies and how it ends.

namespace twinnel::world {
namespace {

using testing::makeItem;

// Unit directions along the floor axes, passed to traceBeam as the way the light leaves the
// source.
constexpr Xyz kPlusX{1, 0, 0};
constexpr Xyz kMinusX{-1, 0, 0};
constexpr Xyz kPlusY{0, 1, 0};
constexpr Xyz kMinusY{0, -1, 0};
// A block-sized source at the origin sends its light out 4 pixels in from its sides, 2 up.
constexpr double kBeamZ = 2;

struct TraceRoom {
  LiveRoom room;
  // room is declared first, so it exists when this initialiser adds the source to it; reordering
  // the fields would add the source to an unconstructed room.
  ItemHandle source = addItemToRoom(room, makeItem("source", ItemType::block, {0, 0, 0, 16, 16, 12}));

  ItemHandle add(std::string id, ItemType type, const Box& box) {
    return addItemToRoom(room, makeItem(std::move(id), type, box));
  }
  void addMirror(std::string id, const Box& box, MirrorOrientation orientation) {
    // makeItem gives the mirror its default payload, so the orientation is set afterwards on the
    // stored item, through the handle that add returns.
    std::get<MirrorPayload>(room.item(add(std::move(id), ItemType::mirror, box)).payload).orientation = orientation;
  }
  std::vector<BeamRun> trace(const Xyz& direction) const {
    std::vector<BeamRun> runs;
    // The callback is called once per run in the order the light travels, so the vector keeps that
    // order.
    traceBeam(room, source, direction, kBeamZ, [&runs](const BeamRun& run) { runs.push_back(run); });
    return runs;
  }
};

struct OpenRunCase {
  const char* name;
  Xyz direction;
  Box expected;
};

class BeamTraceOpen : public ::testing::TestWithParam<OpenRunCase> {};

TEST_P(BeamTraceOpen, NothingAheadGivesTheLongestRunEndingInNone) {
  const TraceRoom t;
  const std::vector<BeamRun> runs = t.trace(GetParam().direction);
  ASSERT_EQ(runs.size(), 1U);
  EXPECT_EQ(runs[0], (BeamRun{GetParam().expected, GetParam().direction, BeamEnd::none}));
}

// For plusX the run starts at the source's far face, x = 16. It sits 4 in from the sides (y 4,
// width 8) and spans z 2 to 10. For minusX it starts at -2048, so it ends at x = 0, the source's
// near face.
INSTANTIATE_TEST_SUITE_P(
    EachWay, BeamTraceOpen,
    ::testing::Values(OpenRunCase{"plusX", kPlusX, {16, 4, 2, 2048, 8, 8}},
                      OpenRunCase{"minusX", kMinusX, {-2048, 4, 2, 2048, 8, 8}},
                      OpenRunCase{"plusY", kPlusY, {4, 16, 2, 8, 2048, 8}},
                      OpenRunCase{"minusY", kMinusY, {4, -2048, 2, 8, 2048, 8}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct BlockedRunCase {
  const char* name;
  Xyz direction;
  Box block;
  BeamRun expected;
};

class BeamTraceBlocked : public ::testing::TestWithParam<BlockedRunCase> {};

TEST_P(BeamTraceBlocked, RunsUpToTheNearestSolidItem) {
  TraceRoom t;
  t.add("block", ItemType::block, GetParam().block);
  EXPECT_EQ(t.trace(GetParam().direction), std::vector<BeamRun>{GetParam().expected});
}

// Ahead: a block at x 100 leaves 100 - 16 = 84, and one at y 300 leaves 284. minusX stops at the
// block's far face, -84. A block at 2100 lies past 16 + 2048 = 2064. y from 12 only touches the
// beam's edge at 12, and z from 10 only touches its top. A block at x -40 lies behind the start;
// none of these four stop the beam.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeamTraceBlocked,
    ::testing::Values(
        BlockedRunCase{"aheadPlusX", kPlusX, {100, 0, 0, 16, 16, 12}, {{16, 4, 2, 84, 8, 8}, kPlusX, BeamEnd::terminus}},
        BlockedRunCase{"aheadMinusX", kMinusX, {-100, 0, 0, 16, 16, 12}, {{-84, 4, 2, 84, 8, 8}, kMinusX, BeamEnd::terminus}},
        BlockedRunCase{"aheadPlusY", kPlusY, {0, 300, 0, 16, 16, 12}, {{4, 16, 2, 8, 284, 8}, kPlusY, BeamEnd::terminus}},
        BlockedRunCase{"beyondReach", kPlusX, {2100, 0, 0, 16, 16, 12}, {{16, 4, 2, 2048, 8, 8}, kPlusX, BeamEnd::none}},
        BlockedRunCase{"grazesTheSide", kPlusX, {100, 12, 0, 16, 16, 12}, {{16, 4, 2, 2048, 8, 8}, kPlusX, BeamEnd::none}},
        BlockedRunCase{"passesBelow", kPlusX, {100, 0, 10, 16, 16, 12}, {{16, 4, 2, 2048, 8, 8}, kPlusX, BeamEnd::none}},
        BlockedRunCase{"behindTheStart", kPlusX, {-40, 0, 0, 16, 16, 12}, {{16, 4, 2, 2048, 8, 8}, kPlusX, BeamEnd::none}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A block spanning x 10 to 26 covers x 16, where the run would start, so no run is reported at
// all.
TEST(BeamTrace, AnItemOverTheStartLeavesNoRun) {
  TraceRoom t;
  t.add("block", ItemType::block, {10, 0, 0, 16, 16, 12});
  EXPECT_TRUE(t.trace(kPlusX).empty());
}

TEST(BeamTrace, TheNearerOfTwoItemsInOneCellStopsIt) {
  TraceRoom t;
  t.add("far", ItemType::block, {200, 0, 0, 16, 16, 12});
  // The thin near block starts at 196, ahead of the far one at 200, so the run is 196 - 16 = 180
  // long.
  t.add("near", ItemType::block, {196, 0, 0, 2, 16, 12});
  EXPECT_EQ(t.trace(kPlusX)[0].box.xd, 180);
}

TEST(BeamTrace, OtherBeamsLetItThroughButACharacterCutsIt) {
  TraceRoom t;
  t.add("otherBeam", ItemType::lightBeam, {60, 4, 2, 8, 8, 8});
  t.add("zozo", ItemType::zozo, {90, 2, 0, 12, 12, 12});
  // The lightBeam item at x 60 doesn't stop the light; the zozo at x 90 does, giving 90 - 16 = 74.
  EXPECT_EQ(t.trace(kPlusX), (std::vector<BeamRun>{{{16, 4, 2, 74, 8, 8}, kPlusX, BeamEnd::terminus}}));
}

struct MirrorCase {
  const char* name;
  MirrorOrientation orientation;
  std::vector<BeamRun> expected;
};

class BeamTraceMirror : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(BeamTraceMirror, AFullyCoveringMirrorTurnsItAndTheTraceGoesOn) {
  TraceRoom t;
  t.addMirror("mirror", {64, 0, 0, 16, 16, 12}, GetParam().orientation);
  EXPECT_EQ(t.trace(kPlusX), GetParam().expected);
}

// The mirror spans x 64 to 80, so the first run is 64 - 16 = 48 long. The second run is centred in
// the mirror at x 68 (64 + 4, width 8). It leaves the mirror's +y face at 16 for awayLeft; for
// awayRight it ends at the -y face, 0, after 2048.
INSTANTIATE_TEST_SUITE_P(
    BothDiagonals, BeamTraceMirror,
    ::testing::Values(MirrorCase{"awayLeft",
                                 MirrorOrientation::awayLeft,
                                 {{{16, 4, 2, 48, 8, 8}, kPlusX, BeamEnd::reflectLeft},
                                  {{68, 16, 2, 8, 2048, 8}, kPlusY, BeamEnd::none}}},
                      MirrorCase{"awayRight",
                                 MirrorOrientation::awayRight,
                                 {{{16, 4, 2, 48, 8, 8}, kPlusX, BeamEnd::reflectRight},
                                  {{68, -2048, 2, 8, 2048, 8}, kMinusY, BeamEnd::none}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct PartialMirrorCase {
  const char* name;
  Box mirror;
};

class BeamTracePartialMirror : public ::testing::TestWithParam<PartialMirrorCase> {};

TEST_P(BeamTracePartialMirror, EndsInATerminus) {
  TraceRoom t;
  t.addMirror("mirror", GetParam().mirror, MirrorOrientation::awayLeft);
  const std::vector<BeamRun> runs = t.trace(kPlusX);
  ASSERT_EQ(runs.size(), 1U);
  EXPECT_EQ(runs[0], (BeamRun{{16, 4, 2, 48, 8, 8}, kPlusX, BeamEnd::terminus}));
}

// Each mirror covers only part of the beam's y 4–12 and z 2–10 section: one spans y 6 to 22, one z
// -6 to 6, and one only y 5 to 11. The run still stops at the mirror face, 64, but without a
// reflection.
INSTANTIATE_TEST_SUITE_P(Cases, BeamTracePartialMirror,
                         ::testing::Values(PartialMirrorCase{"shiftedAcross", {64, 6, 0, 16, 16, 12}},
                                           PartialMirrorCase{"tooLow", {64, 0, -6, 16, 16, 12}},
                                           PartialMirrorCase{"tooNarrow", {64, 5, 0, 16, 6, 12}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Four mirrors round a square turn the light round for ever; the source lets light through, so
// the light keeps coming back past it.
TEST(BeamTrace, AClosedLoopOfMirrorsStopsAtTheBound) {
  TraceRoom t;
  t.room.item(t.source).type = ItemType::bubbles;
  t.addMirror("turnsAway", {64, 0, 0, 16, 16, 12}, MirrorOrientation::awayLeft);
  t.addMirror("turnsRight", {64, 64, 0, 16, 16, 12}, MirrorOrientation::awayRight);
  t.addMirror("turnsTowards", {-64, 64, 0, 16, 16, 12}, MirrorOrientation::awayLeft);
  t.addMirror("turnsLeft", {-64, 0, 0, 16, 16, 12}, MirrorOrientation::awayRight);
  const std::vector<BeamRun> runs = t.trace(kPlusX);
  // The loop never ends by itself, so the trace is cut after kMaxStretchesPerBeam runs.
  ASSERT_EQ(runs.size(), static_cast<std::size_t>(kMaxStretchesPerBeam));
  // From the first mirror's +y face at 16 to the second mirror at 64, the run is 48 long.
  EXPECT_EQ(runs[1], (BeamRun{{68, 16, 2, 8, 48, 8}, kPlusY, BeamEnd::reflectLeft}));
  // The fifth run leaves the last mirror's face at x -48 and passes the source to reach x 64, so
  // its length is 112.
  EXPECT_EQ(runs[4], (BeamRun{{-48, 4, 2, 112, 8, 8}, kPlusX, BeamEnd::reflectLeft}));
  // One trip round the square takes four runs, so the sixth run repeats the second exactly.
  EXPECT_EQ(runs[5], runs[1]);
}

}  // namespace
}  // namespace twinnel::world
