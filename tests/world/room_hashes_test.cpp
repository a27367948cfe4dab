/*
 * Tests the hashes items use. Position hashes must match generated ids exactly, and extra numbers
 * change them. The text hash mixes the last nine UTF-16 code units, checked against a hand-written
 * rule. Time hashes and golden-ratio phase steps are checked too. Position and time hashes land in
 * [0, 1).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "world/campaign/generated_id.h"
#include "world/room/hashes.h"

namespace twinnel::world {
namespace {

constexpr double kTwoToThe32 = 4294967296.0;

// Item hashes and generated ids mix positions the same way, at the same resolution.
TEST(Hashes, PositionHashMixesLikeGeneratedIds) {
  for (const Xyz position : {Xyz{0, 0, 0}, Xyz{0, 8, 0}, Xyz{2, 0, 0}, Xyz{2.5, 3.5, 0}, Xyz{-1, 0, 0},
                             Xyz{7, 1.5, 0.125}}) {
    // hashOfPosition is positionHash's 32-bit integer divided by 2^32, so scaling back up gives
    // that integer exactly.
    EXPECT_EQ(hashOfPosition(position) * kTwoToThe32, static_cast<double>(positionHash(position)));
  }
  EXPECT_EQ(positionHashText({0, 0, 0}), "111mivd");
}

TEST(Hashes, PositionHashIsInUnitRangeAndTakesFurtherNumbers) {
  const double plain = hashOfPosition({16, 32, 0});
  // A number passed after the position changes the hash, and the same inputs always give the same
  // value.
  const double withTime = hashOfPosition({16, 32, 0}, {1500});
  EXPECT_GE(plain, 0);
  EXPECT_LT(plain, 1);
  EXPECT_NE(plain, withTime);
  EXPECT_EQ(withTime, hashOfPosition({16, 32, 0}, {1500}));
}

// The text hash of an ASCII string computed by hand with the same rule.
double referenceTextHash(std::u16string_view units) {
  // Each code unit is xored in, multiplied with 32-bit wraparound and folded with its upper bits;
  // at the end h is divided by 2^32 - 1.
  std::uint32_t h = 2166136261u;
  // Only the last nine units count: "some long item id" has 17, so reading starts at 8, giving "g
  // item id".
  const std::size_t start = units.size() > 9 ? units.size() - 9 : 0;
  for (std::size_t i = start; i < units.size(); ++i) {
    h ^= units[i];
    h *= 1540483477u;
    h ^= h >> 15;
  }
  return h / 4294967295.0;
}

TEST(Hashes, TextHashUsesTheLastNineCodeUnits) {
  EXPECT_EQ(hashOfText("bubbles"), referenceTextHash(u"bubbles"));
  EXPECT_EQ(hashOfText("some long item id"), referenceTextHash(u"g item id"));
  EXPECT_EQ(hashOfText("xx long item id"), hashOfText("some long item id"));
  // No units leave the starting value untouched, so the hash is that value divided by 2^32 - 1.
  EXPECT_EQ(hashOfText(""), 2166136261.0 / 4294967295.0);
}

TEST(Hashes, TextHashDecodesUtf8ToUtf16) {
  // Three UTF-8 bytes decode to one UTF-16 unit, and the four-byte character to a surrogate pair
  // of two; the hash reads units, not bytes.
  EXPECT_EQ(hashOfText("\xE2\x88\x9E"), referenceTextHash(u"\u221E"));       // ∞: one unit
  EXPECT_EQ(hashOfText("a\xF0\x9F\x98\x80"), referenceTextHash(u"a\U0001F600"));  // two units
}

TEST(Hashes, TimeHashIsStableAndSeesFractions) {
  EXPECT_EQ(hashOfTime(1000), hashOfTime(1000));
  EXPECT_NE(hashOfTime(1000), hashOfTime(1000.5));
  EXPECT_GE(hashOfTime(-3.25), 0);
  EXPECT_LT(hashOfTime(-3.25), 1);
}

TEST(Hashes, PhaseStepSpreadsByTheGoldenRatio) {
  // With no previous phase the step gives the golden-ratio fraction; with a second argument of 0
  // the phase comes back unchanged.
  EXPECT_DOUBLE_EQ(phaseStep(std::nullopt, 1), 0.618033988749895);
  EXPECT_DOUBLE_EQ(phaseStep(0.5, 1), std::fmod(0.5 + 0.618033988749895, 1));
  EXPECT_DOUBLE_EQ(phaseStep(0.25, 0), 0.25);
}

}  // namespace
}  // namespace twinnel::world
