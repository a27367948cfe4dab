/*
 * Builds two small rooms and checks the scene tree a RoomView produces after each tick. One room
 * has three items whose front-to-back order forms a cycle. The other has a mirror and two blocks.
 * Each test finds nodes by label through childLabelled, so the labels themselves are part of what
 * is checked. Tests also tick again after removing an item to see the tree follow the room's new
 * contents.
 */
#include "render/room/room_view.h"

#include <gtest/gtest.h>

#include <string>

#include "render/depth_fixtures.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sprite_option_metadata.h"

namespace twinnel::render {
namespace {

constexpr world::Xy kRoomViewAngle{1, 0};

// Searches only the direct children and returns the first whose label matches, or null when none
// does; callers that dereference the result crash instead of reporting a missing node.
const SceneNode* childLabelled(const SceneNode& parent, const std::string& label) {
  for (const auto& child : parent.children()) {
    if (child->label == label) return child.get();
  }
  return nullptr;
}

// Three bars each in front of the next, so the sort must break one edge: "a" is drawn first
// though "c" is in front of it.
class RoomViewCycle : public ::testing::Test {
 protected:
  RoomViewCycle() {
    room.id = "cycleRoom";
    world::addItemToRoom(room, plainItem("a", {0, 0, 0, 32, 16, 16}));
    world::addItemToRoom(room, plainItem("b", {0, 16, 0, 16, 32, 40}));
    world::addItemToRoom(room, plainItem("c", {16, 0, 16, 32, 48, 16}));
  }

  const SceneNode& positionOf(const std::string& id) {
    // Goes from the view's root to its items node and then to the item's position node; neither
    // lookup is checked for null.
    return *childLabelled(*childLabelled(view.root(), "items"), "ItemPositionRenderer " + id);
  }
  // Ticks with the same angle the view was built with, so the only thing that differs between
  // ticks is the room's contents.
  void tick() { view.tick(room, kRoomViewAngle, {16, 1, false}); }

  world::LiveRoom room;
  LoadedSheet sheet{TextureRef{1, 1024, 1024}, spriteTablesFor(metadataFor(SpriteOption{"Debug", false}))};
  SolidTexture solid{TextureRef{2, 1, 1}};
  // Declared after the room, sheet and solid texture it is constructed from, because members are
  // initialised in declaration order.
  RoomView view{room, sheet, solid, kRoomViewAngle};
};

TEST_F(RoomViewCycle, HidesTheItemDrawnTooEarlyWhereTheItemInFrontOfItIs) {
  tick();
  const SceneNode* wrapper = childLabelled(positionOf("a"), "maskWith: c");
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->mask, &positionOf("c"));
  EXPECT_TRUE(wrapper->inverseMask);
  EXPECT_NE(childLabelled(*wrapper, "itemGraphics a"), nullptr);
  EXPECT_EQ(childLabelled(positionOf("b"), "itemGraphics b")->mask, nullptr);
}

// The same labels are looked up after the second tick, so the view must take the wrapper away
// rather than keep the old structure.
TEST_F(RoomViewCycle, DropsTheMaskWhenTheCycleIsGone) {
  tick();
  world::removeItemFromRoom(room, "c");
  tick();
  EXPECT_EQ(childLabelled(positionOf("a"), "maskWith: c"), nullptr);
  EXPECT_NE(childLabelled(positionOf("a"), "itemGraphics a"), nullptr);
}

// A mirror whose glass the camera sees square on, a block before it and one behind.
class RoomViewMirror : public ::testing::Test {
 protected:
  RoomViewMirror() {
    room.id = "mirrorRoom";
    world::MirrorConfig config;
    config.orientation = world::MirrorOrientation::awayRight;
    world::LiveItem mirror = configuredItem("glass", {64, 64, 0, 16, 16, 12}, config);
    // std::get throws std::bad_variant_access if the configured item does not hold a
    // MirrorPayload, so this line also checks the item's kind.
    std::get<world::MirrorPayload>(mirror.payload).orientation = config.orientation;
    world::addItemToRoom(room, std::move(mirror));
    world::addItemToRoom(room, plainItem("before", {48, 56, 0, 16, 16, 12}));
    world::addItemToRoom(room, plainItem("behind", {80, 64, 0, 16, 16, 12}));
  }

  const SceneNode& reflections() {
    const SceneNode& glass = *childLabelled(*childLabelled(view.root(), "items"), "ItemPositionRenderer glass");
    // Reflections hang under the mirror's own graphics node, not under the items node.
    return *childLabelled(*childLabelled(glass, "itemGraphics glass"), "reflections");
  }
  void tick() { view.tick(room, kRoomViewAngle, {16, 1, false}); }

  world::LiveRoom room;
  LoadedSheet sheet{TextureRef{1, 1024, 1024}, spriteTablesFor(metadataFor(SpriteOption{"Debug", false}))};
  SolidTexture solid{TextureRef{2, 1, 1}};
  RoomView view{room, sheet, solid, kRoomViewAngle};
};

TEST_F(RoomViewMirror, ReflectsTheItemsBeforeTheGlassClippedToItAndForgetsThoseThatLeave) {
  tick();
  const SceneNode& shown = reflections();
  EXPECT_TRUE(shown.visible);
  ASSERT_NE(shown.mask, nullptr);
  EXPECT_EQ(shown.mask->label, "mirrorSurfaceMask");
  EXPECT_EQ(shown.mask->children().size(), 1u);  // one block of glass
  ASSERT_EQ(shown.children().size(), 1u);
  const SceneNode& reflected = *shown.children().front();
  EXPECT_EQ(reflected.label, "ItemPositionRenderer before");
  // 16 px nearer in x and 8 in y: depth 24, drawn 6 px up and 8 px across.
  EXPECT_EQ(reflected.zIndex(), -12);
  EXPECT_FLOAT_EQ(reflected.position.x, -8 + 16);
  EXPECT_FLOAT_EQ(reflected.position.y, -6);

  world::removeItemFromRoom(room, "before");
  tick();
  EXPECT_TRUE(reflections().children().empty());
}

}  // namespace
}  // namespace twinnel::render
