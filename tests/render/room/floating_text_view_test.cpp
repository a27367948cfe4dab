/*
 * Drives a FloatingTextView by room time and checks its line container, which is attached to the
 * front layer. The container rises from the item, shows each line in turn with a tint taken from
 * the gradient, and hides once it has risen far enough. Swaying lines also shift in x.
 */
#include "render/room/floating_text_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "render/scene/fake_texture_store.h"
#include "render/text/game_font_fixture.h"

namespace twinnel::render {
namespace {

struct FloatingTextScene {
  FakeTextureStore store;
  SceneNode root;
  // Declared after root, so root exists when these children are made.
  SceneNode& item = root.emplaceChild<SceneNode>("item");
  RenderLayer& front = root.emplaceChild<RenderLayer>("frontLayer");
  std::array<std::uint32_t, 2> gradient{0x110000, 0x220000};

  FloatingTextView make(bool sway) {
    world::FloatingTextConfig config;
    config.textLines = {"GOT", "IT"};
    config.sway = sway;
    config.appearanceRoomTime = 1000;
    return FloatingTextView(item, front, {&store, &testGameFont(), gradient}, config);
  }

  const SceneNode& container() const { return *front.attached().front(); }
  const Sprite& line(std::size_t index) const {
    return static_cast<const Sprite&>(*container().children()[index]);
  }
};

TEST(FloatingText, RisesLineByLineAboveEveryItemFadingThroughTheGradientAndBack) {
  FloatingTextScene scene;
  FloatingTextView view = scene.make(false);
  ASSERT_EQ(scene.front.attached().size(), 1u);

  view.update(1000, 16);  // not risen yet
  EXPECT_FALSE(scene.container().visible);

  // The cases fit a rise of 0.03 per ms after the appearance time: 40 ms gives 1.2, 600 gives 18
  // and 2000 gives 60.
  view.update(1000 + 40, 16);  // risen 1.2: the first line shows, at the darkest colour
  EXPECT_TRUE(scene.container().visible);
  EXPECT_NEAR(scene.container().position.y, -1.2, 1e-4);
  EXPECT_TRUE(scene.line(0).visible);
  EXPECT_FALSE(scene.line(1).visible);
  EXPECT_EQ(scene.line(0).tint, 0x110000u);

  // With the first line at 18 and the second at 6, each line starts 12 behind the one before it.
  view.update(1000 + 600, 16);  // risen 18: the second line has risen 6
  EXPECT_TRUE(scene.line(1).visible);
  EXPECT_EQ(scene.line(0).tint, 0x220000u);  // half-way through: held at the lightest

  view.update(1000 + 2000, 16);  // risen 60: both lines gone
  EXPECT_FALSE(scene.container().visible);
}

TEST(FloatingText, SwayingLinesMoveSideToSide) {
  FloatingTextScene scene;
  FloatingTextView view = scene.make(true);
  view.update(1000 + 200, 16);  // risen 6
  // The expected x is sin(risen × 0.3) × 4, with risen at 6 after 200 ms.
  EXPECT_NEAR(scene.line(0).position.x, std::sin(6 * 0.3) * 4, 1e-4);
}

}  // namespace
}  // namespace twinnel::render
