/*
 * Tests the JSON conversion of the geometry records. Xyz, Xy and Box are written with the game's
 * field names and must read back with every field present as a number. The partial vectors write
 * only the components they hold and read missing or null components as absent. Every value must
 * survive a full text round trip exactly.
 */
#include "world/geometry/json.h"

#include <gtest/gtest.h>

#include "world/geometry/printing.h"

namespace twinnel::world {
namespace {

using nlohmann::json;

// Converts the record to JSON, dumps it to text and parses it back, so precision lost in the text
// would show up.
template <typename Record>
Record throughText(const Record& record) {
  return json::parse(json(record).dump()).get<Record>();
}

TEST(GeometryJson, WritesTheGameFieldNames) {
  EXPECT_EQ(json(Xyz{1, 2, 3}), json::parse(R"({"x":1,"y":2,"z":3})"));
  EXPECT_EQ(json(Xy{-1, 0.5}), json::parse(R"({"x":-1,"y":0.5})"));
  EXPECT_EQ(json(Box{1, 2, 3, 16, 16, 12}), json::parse(R"({"x":1,"y":2,"z":3,"xd":16,"yd":16,"zd":12})"));
}

TEST(GeometryJson, ReadsIntegersAndFractions) {
  EXPECT_EQ(json::parse(R"({"x":1,"y":2.5,"z":-3})").get<Xyz>(), (Xyz{1, 2.5, -3}));
  // Key order does not matter when reading, and extra keys such as "extra" are ignored.
  EXPECT_EQ(json::parse(R"({"y":4,"x":0.125})").get<Xy>(), (Xy{0.125, 4}));
  EXPECT_EQ(json::parse(R"({"x":1,"y":2,"z":3,"xd":4,"yd":5,"zd":6,"extra":true})").get<Box>(),
            (Box{1, 2, 3, 4, 5, 6}));
}

TEST(GeometryJson, RoundTripsEveryDoubleExactly) {
  // These values need all significant digits or extreme exponents; 9007199254740991 is 2^53-1, the
  // largest integer below which every integer is exact in a double.
  const double awkward[] = {0.1, 1.0 / 3, 0.7071067811865475, -1e-300, 9007199254740991, 123456.789e10};
  for (const double value : awkward) {
    EXPECT_EQ(throughText(Xyz{value, -value, value / 7}), (Xyz{value, -value, value / 7})) << value;
    EXPECT_EQ(throughText(Xy{value, 0}), (Xy{value, 0})) << value;
    EXPECT_EQ(throughText(Box{value, 1, 2, value, 0.5, value * 3}), (Box{value, 1, 2, value, 0.5, value * 3}))
        << value;
  }
}

TEST(GeometryJson, FullRecordsNeedEveryFieldAsANumber) {
  // A missing field raises out_of_range; a string, a null or an array where a number or object is
  // expected raises type_error.
  EXPECT_THROW(json::parse(R"({"x":1,"y":2})").get<Xyz>(), json::out_of_range);
  EXPECT_THROW(json::parse(R"({"x":1,"y":"2","z":3})").get<Xyz>(), json::type_error);
  EXPECT_THROW(json::parse(R"({"x":1,"y":null})").get<Xy>(), json::type_error);
  EXPECT_THROW(json::parse(R"({"x":1,"y":2,"z":3,"xd":4,"yd":5})").get<Box>(), json::out_of_range);
  EXPECT_THROW(json::parse("[1,2,3]").get<Xyz>(), json::type_error);
}

TEST(PartialVectorJson, WritesOnlyPresentComponents) {
  // A present component is written as a double, hence "-3.0"; absent components are left out.
  EXPECT_EQ(json(PartialXyz{.z = -3}).dump(), R"({"z":-3.0})");
  EXPECT_EQ(json(PartialXyz{}).dump(), "{}");
  // A component set to 0 counts as present and is written, unlike an absent one.
  EXPECT_EQ(json(PartialXyz{.x = 0, .y = 1}), json::parse(R"({"x":0,"y":1})"));
  EXPECT_EQ(json(PartialXy{.y = 2}), json::parse(R"({"y":2})"));
}

TEST(PartialVectorJson, ReadsMissingAndNullComponentsAsAbsent) {
  EXPECT_EQ(json::parse(R"({"z":-3})").get<PartialXyz>(), (PartialXyz{.z = -3}));
  // A null component reads as absent, and PartialXy ignores a z key.
  EXPECT_EQ(json::parse(R"({"x":null,"y":0})").get<PartialXyz>(), (PartialXyz{.y = 0}));
  EXPECT_EQ(json::parse("{}").get<PartialXyz>(), PartialXyz{});
  EXPECT_EQ(json::parse(R"({"x":1.5,"z":7})").get<PartialXy>(), (PartialXy{.x = 1.5}));
}

TEST(PartialVectorJson, RoundTrips) {
  const PartialXyz partials[] = {{}, {.x = 0.1}, {.y = -0.0, .z = 1.0 / 3}, {.x = 1, .y = 2, .z = 3}};
  for (const PartialXyz& partial : partials) EXPECT_EQ(throughText(partial), partial);
  EXPECT_EQ(throughText(PartialXy{.y = 0.375}), (PartialXy{.y = 0.375}));
}

TEST(PartialVectorJson, RejectsWhatIsNotAnObjectOfNumbers) {
  // The whole value must be an object, so null is rejected like a bare number; a string component
  // is rejected too.
  EXPECT_THROW(json::parse("3").get<PartialXyz>(), json::type_error);
  EXPECT_THROW(json::parse("null").get<PartialXy>(), json::type_error);
  EXPECT_THROW(json::parse(R"({"z":"up"})").get<PartialXyz>(), json::type_error);
}

}  // namespace
}  // namespace twinnel::world
