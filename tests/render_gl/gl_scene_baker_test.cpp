/*
 * Bakes scene subtrees into textured sprites with GlSceneBaker and checks that the results draw
 * the same pixels. It also checks that texture sizes and pivots cover the subtree's bounds, that
 * textures are reused or released, that sprites pass through unchanged, and that failures report
 * the container's tree. The fixture builds the GL context, then the renderer, the baker that draws
 * with it, and a three-cell sheet, all in member order. baker.heldTextures() is the count of
 * textures still owned by live baked sprites.
 */
#include "render/gl/gl_scene_baker.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "render/scene/shapes.h"
#include "render/sprites/animation_playback.h"
#include "render_gl/gl_context.h"
#include "world/error.h"

namespace twinnel::render {
namespace {

constexpr Rgba kBakeRed{255, 0, 0, 255};
constexpr Rgba kBakeGreen{0, 255, 0, 255};
constexpr Rgba kBakeBlue{0, 0, 255, 255};
constexpr Rgba kBakeClear{0, 0, 0, 0};

// Three 2 x 2 cells, "a" red, "b" green and "c" blue.
RgbaImage threeCellSheet() {
  // x / 2 picks the colour, so columns 0..1 are red, 2..3 green and 4..5 blue.
  RgbaImage image(6, 2);
  const std::array<Rgba, 3> colours{kBakeRed, kBakeGreen, kBakeBlue};
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 2; ++y) image.set(x, y, colours[static_cast<std::size_t>(x / 2)]);
  }
  return image;
}

// Makes the context before anything that draws.
struct BakeGlContext {
  BakeGlContext() { ensureGlContext(); }
};

class GlSceneBaking : public ::testing::Test {
 protected:
  // Members are built in declaration order, so this must stay first: the renderer and the sheet
  // texture both need a current context.
  BakeGlContext context;
  GlSceneRenderer renderer;
  GlSceneBaker baker{renderer};
  GlTexture sheet{threeCellSheet()};

  // The cell of the sheet, its top left on the sprite's position.
  std::optional<TextureFrame> cell(std::string_view name) const {
    // Only the first letter of the name counts: 'c' - 'a' = 2, so x = 4. The frame's y and pivot
    // keep their defaults.
    TextureFrame frame;
    frame.texture = sheet.ref();
    frame.x = (name.front() - 'a') * 2;
    frame.width = 2;
    frame.height = 2;
    return frame;
  }

  RectangleShape& addRectangle(SceneNode& parent, Vec2 position, float width, float height, std::uint32_t fill) {
    RectangleShape& rectangle = parent.emplaceChild<RectangleShape>(renderer.solid(), width, height, fill);
    rectangle.position = position;
    return rectangle;
  }

  std::unique_ptr<SceneNode> rectangleContainer(float width, float height, std::uint32_t fill) {
    auto container = std::make_unique<SceneNode>("container");
    addRectangle(*container, {0, 0}, width, height, fill);
    return container;
  }

  RgbaImage drawn(const SceneNode& root, int width, int height) {
    return readTexturePixels(renderer.renderToTexture(root, width, height, {0, 0}));
  }

  // What a sprite showing the frame at the point draws on a 12 x 12 target.
  RgbaImage drawnFrame(const TextureFrame& frame, Vec2 at) {
    SceneNode root;
    root.emplaceChild<Sprite>(frame).position = at;
    return drawn(root, 12, 12);
  }
};

// The container at (5, 4) puts cell a, at (-3, -2), on pixels (2, 2). That is above and left of
// the container's origin, so the bake must take in negative bounds.
TEST_F(GlSceneBaking, ABakedSpriteDrawsWhatItsContainerDrew) {
  const auto build = [&] {
    auto container = std::make_unique<SceneNode>("scene");
    container->position = {5, 4};
    container->emplaceChild<Sprite>(*cell("a")).position = {-3, -2};
    Sprite& mirrored = container->emplaceChild<Sprite>(*cell("b"));
    mirrored.position = {0, 0};
    // From x = 2, a width of 4 covers cells b and c together.
    mirrored.frame.width = 4;  // across two cells, mirrored
    mirrored.flipX = true;
    addRectangle(*container, {1, 2}, 3, 1, 0xffff00).tint = 0x8080ff;
    // The scale doubles the rectangle's position (-2, 1) to (-4, 2) and its size to 2 x 2. This
    // tests scale inside the baked subtree.
    SceneNode& scaled = container->emplaceChild<SceneNode>();
    scaled.scale = {2, 2};
    addRectangle(scaled, {-2, 1}, 1, 1, 0x00ffff);
    return container;
  };
  SceneNode unbaked;
  unbaked.addChild(build());
  SceneNode baked;
  baked.addChild(bakeToSprite(baker, build()));
  const RgbaImage expected = drawn(unbaked, 12, 12);
  const RgbaImage actual = drawn(baked, 12, 12);
  EXPECT_EQ(actual.pixels, expected.pixels);
  EXPECT_EQ(expected.at(2, 2), kBakeRed);  // the drawing reaches above and left of the container
}

struct BakeSizing {
  std::string_view name;
  Vec2 rectanglePosition;
  Vec2 rectangleSize;
  BakeOptions options;
  int width;
  int height;
  Vec2 pivot;
};

class GlSceneBakeSizing : public GlSceneBaking, public ::testing::WithParamInterface<BakeSizing> {};

// The sprite keeps the container's position and label. The pivot places the texture's top left at
// the bounds' corner relative to the container.
TEST_P(GlSceneBakeSizing, CoversTheBoundsInWholePixelsWithThePivotOnTheContainersOrigin) {
  const BakeSizing& sizing = GetParam();
  auto container = std::make_unique<SceneNode>("container");
  container->position = {7, 3};
  // The empty case adds no rectangle, so the container has nothing to draw.
  if (sizing.rectangleSize.x > 0) {
    addRectangle(*container, sizing.rectanglePosition, sizing.rectangleSize.x, sizing.rectangleSize.y, 0xffffff);
  }
  // nullptr means there is no earlier sprite whose texture could be reused.
  const std::unique_ptr<Sprite> sprite = bakeToSprite(baker, std::move(container), nullptr, sizing.options);
  EXPECT_EQ(sprite->frame.width, sizing.width);
  EXPECT_EQ(sprite->frame.height, sizing.height);
  EXPECT_EQ(sprite->frame.texture.width, sizing.width);
  EXPECT_EQ(sprite->frame.texture.height, sizing.height);
  EXPECT_FLOAT_EQ(sprite->frame.pivot.x, sizing.pivot.x);
  EXPECT_FLOAT_EQ(sprite->frame.pivot.y, sizing.pivot.y);
  EXPECT_FLOAT_EQ(sprite->position.x, 7);
  EXPECT_FLOAT_EQ(sprite->position.y, 3);
  EXPECT_EQ(sprite->label, "container");
}

// The rectangle's bounds are rounded outward to whole pixels. (0.5, -1.25) with size 2 x 1 spans x
// 0.5..2.5 and y -1.25..-0.25. Rounded out, that is x 0..3 and y -2..0, giving 3 x 2 with pivot
// (0, 2). A rectangle at (1, 1) raised to the 8 x 4 minimum gets pivot (-1, -1). Nothing drawn
// still gets a 1 x 1 texture.
INSTANTIATE_TEST_SUITE_P(
    Bounds, GlSceneBakeSizing,
    ::testing::Values(BakeSizing{"wholePixels", {-3, -5}, {4, 2}, {}, 4, 2, {3, 5}},
                      BakeSizing{"fractionalEdgesWiden", {0.5f, -1.25f}, {2, 1}, {}, 3, 2, {0, 2}},
                      BakeSizing{"atLeastTheMinimum", {1, 1}, {2, 2}, {8, 4}, 8, 4, {-1, -1}},
                      BakeSizing{"largerThanTheMinimum", {0, 0}, {5, 6}, {3, 3}, 5, 6, {0, 0}},
                      BakeSizing{"nothingDrawnStillOnePixel", {}, {}, {}, 1, 1, {0, 0}}),
    [](const ::testing::TestParamInfo<BakeSizing>& testCase) { return std::string(testCase.param.name); });

// The 6 x 6 texture is big enough for the 2 x 2 bake, so second takes it over. Reading the whole
// texture shows blue at (1, 1) and clear at (4, 4), where the red of the first bake was wiped.
TEST_F(GlSceneBaking, ReusesThePreviousTextureWhenBigEnoughClearingItFirst) {
  std::unique_ptr<Sprite> first = bakeToSprite(baker, rectangleContainer(6, 6, 0xff0000));
  const TextureRef bigTexture = first->frame.texture;

  std::unique_ptr<Sprite> second = bakeToSprite(baker, rectangleContainer(2, 2, 0x0000ff), first.get());
  // Dropping first must not free the texture, because second now holds it. The count stays at one.
  first.reset();
  EXPECT_EQ(second->frame.texture, bigTexture);
  EXPECT_EQ(second->frame.width, 2);
  EXPECT_EQ(baker.heldTextures(), 1u);
  TextureFrame wholeTexture = second->frame;
  wholeTexture.width = bigTexture.width;
  wholeTexture.height = bigTexture.height;
  const RgbaImage reused = drawnFrame(wholeTexture, {0, 0});
  EXPECT_EQ(reused.at(1, 1), kBakeBlue);
  EXPECT_EQ(reused.at(4, 4), kBakeClear);

  // 8 x 8 does not fit in 6 x 6, so a new texture is made. The old one is released once second is
  // dropped.
  std::unique_ptr<Sprite> third = bakeToSprite(baker, rectangleContainer(8, 8, 0x00ff00), second.get());
  second.reset();
  EXPECT_NE(third->frame.texture, bigTexture);
  EXPECT_EQ(baker.heldTextures(), 1u);  // the one too small went
  third.reset();
  EXPECT_EQ(baker.heldTextures(), 0u);
}

// A sprite given to the baker comes back as the same object, even one that was itself baked. The
// returned pointer is a temporary and is destroyed each loop, so no texture stays held.
TEST_F(GlSceneBaking, SpritesAreHandedBackUnbaked) {
  std::unique_ptr<Sprite> baked = bakeToSprite(baker, rectangleContainer(2, 2, 0xffffff));
  std::vector<std::unique_ptr<SceneNode>> sprites;
  sprites.push_back(std::make_unique<Sprite>(*cell("a")));
  sprites.push_back(std::move(baked));
  for (std::unique_ptr<SceneNode>& sprite : sprites) {
    const SceneNode* given = sprite.get();
    EXPECT_EQ(bakeToSprite(baker, std::move(sprite)).get(), given);
  }
  EXPECT_EQ(baker.heldTextures(), 0u);
}

// The first animation sets the baked sprite's frame count (3) and speed (0.25). Each child's
// playback is stepped once per entry, even when paused.
TEST_F(GlSceneBaking, AnAnimatedBakeStepsEveryAnimatedChildOncePerEntryOfTheFirst) {
  const Animation threeEntries{{"a", "b", "c"}, 0.25};
  const Animation twoEntries{{"c", "a"}, 0.5};
  SceneNode container("animated");
  container.position = {3, 3};
  Sprite& left = container.emplaceChild<Sprite>(*cell("a"));
  Sprite& right = container.emplaceChild<Sprite>(*cell("a"));
  right.position = {2, 0};
  AnimationPlayback leftPlayback(threeEntries, {});
  // Half way through, and paused: baking steps it all the same.
  AnimationPlayback rightPlayback(twoEntries, {.paused = true, .startFramePhase = 0.5});
  const std::array<AnimatedChild, 2> children{{{&left, &leftPlayback}, {&right, &rightPlayback}}};

  std::unique_ptr<BakedAnimatedSprite> animated =
      bakeToAnimatedSprite(baker, container, children, threeEntries, [&](std::string_view name) { return cell(name); });
  ASSERT_EQ(animated->frameCount(), 3u);
  EXPECT_EQ(animated->animationSpeed(), 0.25);
  // There is one held texture per baked frame, and all are released when the animated sprite goes.
  EXPECT_EQ(baker.heldTextures(), 3u);
  // Per entry, the left child's colour and the right one's.
  const std::array<std::array<Rgba, 2>, 3> expected{
      {{kBakeRed, kBakeRed}, {kBakeGreen, kBakeBlue}, {kBakeBlue, kBakeRed}}};
  // The container at (3, 3) puts the left child at pixel (3, 3) and the right child, 2 further
  // right, at (5, 3).
  for (std::size_t entry = 0; entry < expected.size(); ++entry) {
    const RgbaImage shown = drawnFrame(animated->frameAt(entry), animated->position);
    EXPECT_EQ(shown.at(3, 3), expected[entry][0]) << entry;
    EXPECT_EQ(shown.at(5, 3), expected[entry][1]) << entry;
  }
  animated.reset();
  EXPECT_EQ(baker.heldTextures(), 0u);
}

// A 1 << 17 = 131072 pixel wide strip makes the bake fail. The error lists the labels, one per
// line, each child indented two spaces under its parent.
TEST_F(GlSceneBaking, AFailedBakeNamesTheContainersTree) {
  auto container = std::make_unique<SceneNode>("huge");
  addRectangle(*container, {0, 0}, 1 << 17, 1, 0xffffff).label = "strip";
  try {
    (void)bakeToSprite(baker, std::move(container));
    FAIL() << "baked";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "bakeContainerToTexture: failed to render to texture. Container:\nhuge\n  strip\n");
  }
}

}  // namespace
}  // namespace twinnel::render
