/*
 * Tests addJsonItemToRoom, which makes live items from an item type and config and adds the first
 * one to the room, optionally at a given pixel position. A success is stored, counted in
 * progression and indexed; when nothing is generated it throws Error and the room stays empty.
 */
#include <gtest/gtest.h>

#include "world/build/add_json_item.h"
#include "world/error.h"

namespace twinnel::world {
namespace {

TEST(AddJsonItemToRoom, AddsTheFirstGeneratedItemAtThePosition) {
  LiveRoom room;
  const ItemHandle handle = addJsonItemToRoom(room, {}, ItemType::bubbles, {{"style", "white"}}, Xyz{40, 50, 12},
                                              "pi@x_0_0_0");
  const LiveItem& bubbles = room.item(handle);
  // The live id joins the type name and the given id with a slash.
  EXPECT_EQ(bubbles.id, "bubbles/pi@x_0_0_0");
  EXPECT_EQ(bubbles.box(), (Box{40, 50, 12, 12, 12, 12}));
  EXPECT_EQ(room.progression, 1);
  EXPECT_TRUE(room.spatialIndex().contains(handle));
}

TEST(AddJsonItemToRoom, NothingGeneratedFails) {
  LiveRoom room;
  try {
    addJsonItemToRoom(room, {}, ItemType::sceneryCrown, {{"planet", "safari"}}, std::nullopt, "c");
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "failed to generate any items");
  }
  EXPECT_EQ(room.itemCount(), 0u);
}

}  // namespace
}  // namespace twinnel::world
