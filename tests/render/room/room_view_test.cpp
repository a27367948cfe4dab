#include "render/room/room_view.h"

#include <gtest/gtest.h>

#include <string>

#include "render/depth_fixtures.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/sprites/sprite_option_metadata.h"

namespace twinnel::render {
namespace {

constexpr world::Xy kRoomViewAngle{1, 0};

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
    return *childLabelled(*childLabelled(view.root(), "items"), "ItemPositionRenderer " + id);
  }
  void tick() { view.tick(room, kRoomViewAngle, {16, 1, false}); }

  world::LiveRoom room;
  LoadedSheet sheet{TextureRef{1, 1024, 1024}, spriteTablesFor(metadataFor(SpriteOption{"Debug", false}))};
  SolidTexture solid{TextureRef{2, 1, 1}};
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

TEST_F(RoomViewCycle, DropsTheMaskWhenTheCycleIsGone) {
  tick();
  world::removeItemFromRoom(room, "c");
  tick();
  EXPECT_EQ(childLabelled(positionOf("a"), "maskWith: c"), nullptr);
  EXPECT_NE(childLabelled(positionOf("a"), "itemGraphics a"), nullptr);
}

}  // namespace
}  // namespace twinnel::render
