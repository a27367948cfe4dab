/*
 * Checks localBounds, which measures the area a scene subtree draws in its root node's own space,
 * against a table of small hand-built scenes. Each case builds its scene through a callback. The
 * callback receives the measured root and a separate node for masks that must stay outside the
 * measured subtree. The expected PixelBounds are given as left, top, right, bottom.
 */
#include "render/scene/node_bounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "render/scene/filter.h"
#include "render/scene/shapes.h"
#include "render/scene/sprite.h"

namespace twinnel::render {
namespace {

const SolidTexture kBoundsSolid{{1, 1, 1}};
const Filter kPaddedByTwo{.padding = 2};
const Filter kPaddedByOne{.padding = 1};

RectangleShape& addBoundsRectangle(SceneNode& parent, Vec2 position, float width, float height) {
  RectangleShape& rectangle = parent.emplaceChild<RectangleShape>(kBoundsSolid, width, height, 0xffffff);
  rectangle.position = position;
  return rectangle;
}

// name becomes the generated test's suffix, so it must be a valid identifier; build fills the
// scene before it is measured.
struct BoundsCase {
  std::string_view name;
  std::function<void(SceneNode& root, SceneNode& outside)> build;
  PixelBounds expected;
};

class LocalBoundsOf : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(LocalBoundsOf, CoverWhatTheSubtreeDrawsInTheNodesOwnSpace) {
  SceneNode outside;  // holds masks that are not part of the measured subtree
  SceneNode root;
  GetParam().build(root, outside);
  const PixelBounds bounds = localBounds(root);
  EXPECT_EQ(bounds, GetParam().expected) << bounds.left << "," << bounds.top << " " << bounds.right << ","
                                         << bounds.bottom;
  // Emptiness is compared separately, so a case expecting nothing also checks that the result
  // reports itself empty.
  EXPECT_EQ(bounds.empty(), GetParam().expected.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, LocalBoundsOf,
    ::testing::Values(
        BoundsCase{"nothing", [](SceneNode&, SceneNode&) {}, {}},
        BoundsCase{"rectangle",
                   [](SceneNode& root, SceneNode&) { addBoundsRectangle(root, {2, 5}, 4, 3); },
                   {2, 5, 6, 8}},
        BoundsCase{"spriteHangingFromItsPivot",
                   [](SceneNode& root, SceneNode&) {
                     TextureFrame frame;
                     frame.texture = {2, 8, 8};
                     frame.width = 8;
                     frame.height = 8;
                     // The pivot at the bottom centre of the 8 x 8 frame hangs it 4 left and 8 up
                     // from (10, 20), giving left 6, top 12, right 14 and bottom 20.
                     frame.pivot = bottomCentrePivot(8, 8);
                     root.emplaceChild<Sprite>(frame).position = {10, 20};
                   },
                   {6, 12, 14, 20}},
        BoundsCase{"unionOfChildren",
                   [](SceneNode& root, SceneNode&) {
                     addBoundsRectangle(root, {-3, 1}, 1, 1);
                     // The first rectangle spans x -3 to -2 and y 1 to 2, the second x 4 to 6 and
                     // y -2.5 to -1.5; their union is the expected box.
                     addBoundsRectangle(root, {4, -2.5f}, 2, 1);
                   },
                   {-3, -2.5f, 6, 2}},
        BoundsCase{"scaledChild",
                   [](SceneNode& root, SceneNode&) {
                     SceneNode& child = root.emplaceChild<SceneNode>();
                     child.position = {1, 1};
                     child.scale = {2, 2};
                     // The rectangle spans 1 to 3 by 0 to 2 in the child, doubles to 2 to 6 by 0
                     // to 4, and shifts by the child's (1, 1).
                     addBoundsRectangle(child, {1, 0}, 2, 2);
                   },
                   {3, 1, 7, 5}},
        // The node's own offset is undone; its scale is part of how it draws.
        BoundsCase{"ownPositionLeftOutOwnScaleKept",
                   [](SceneNode& root, SceneNode&) {
                     root.position = {100, 100};
                     root.scale = {2, 1};
                     // x from 1 to 4 doubled gives 2 to 8 and y stays 0 to 1; the root's own (100,
                     // 100) does not appear.
                     addBoundsRectangle(root, {1, 0}, 3, 1);
                   },
                   {2, 0, 8, 1}},
        BoundsCase{"hiddenRoot",
                   [](SceneNode& root, SceneNode&) {
                     root.visible = false;
                     addBoundsRectangle(root, {0, 0}, 3, 3);
                   },
                   {}},
        BoundsCase{"hiddenAndTransparentChildrenLeftOut",
                   [](SceneNode& root, SceneNode&) {
                     addBoundsRectangle(root, {0, 0}, 1, 1);
                     addBoundsRectangle(root, {50, 50}, 1, 1).visible = false;
                     addBoundsRectangle(root, {-50, -50}, 1, 1).alpha = 0;
                   },
                   {0, 0, 1, 1}},
        // Only what shows counts: the shapes of masks, nested or not, draw nothing themselves.
        BoundsCase{"maskShapesLeftOut",
                   [](SceneNode& root, SceneNode& outside) {
                     RectangleShape& wide = addBoundsRectangle(outside, {-40, -40}, 80, 80);
                     RectangleShape& narrow = addBoundsRectangle(outside, {-30, -30}, 60, 60);
                     SceneNode& masked = root.emplaceChild<SceneNode>();
                     masked.mask = &wide;
                     addBoundsRectangle(masked, {0, 0}, 2, 2);
                     SceneNode& inner = masked.emplaceChild<SceneNode>();
                     inner.mask = &narrow;
                     inner.inverseMask = true;
                     // The inner rectangle at 3 to 4 lies inside the narrow inverse mask, yet it
                     // sets the right edge of 4, so masks neither add their shapes nor trim what
                     // they cover.
                     addBoundsRectangle(inner, {3, 0}, 1, 1);
                     addBoundsRectangle(root, {0, 5}, 1, 1);
                   },
                   {0, 0, 4, 6}},
        // Filters may paint around what they filter: the widest reach counts, in target pixels.
        BoundsCase{"filterPadding",
                   [](SceneNode& root, SceneNode&) {
                     SceneNode& scaled = root.emplaceChild<SceneNode>();
                     scaled.scale = {-2, 2};
                     SceneNode& outlined = scaled.emplaceChild<SceneNode>();
                     outlined.filters = {&kPaddedByOne, &kPaddedByTwo};
                     addBoundsRectangle(outlined, {0, 0}, 1, 1);
                     SceneNode& nested = outlined.emplaceChild<SceneNode>();
                     nested.filters = {&kPaddedByOne};
                     // Traced: nested's rectangle at 0 to 1 by 4 to 5, padded by 1, gives -1 to 2
                     // by 3 to 6. Joined with outlined's own rectangle that is -1 to 2 by 0 to 6.
                     // The widest padding, 2, widens it to -3 to 4 by -2 to 8. The scale of (-2,
                     // 2) flips and doubles that to -8 to 6 by -4 to 16. The root's rectangle at
                     // 20 then raises the right edge to 21.
                     addBoundsRectangle(nested, {0, 4}, 1, 1);
                     addBoundsRectangle(root, {20, 0}, 1, 1);
                   },
                   {-8, -4, 21, 16}},
        BoundsCase{"filteredNothing",
                   [](SceneNode& root, SceneNode&) {
                     // A filtered node with no content adds no padding, so only the rectangle's 1
                     // to 2 counts.
                     root.emplaceChild<SceneNode>().filters = {&kPaddedByTwo};
                     addBoundsRectangle(root, {1, 1}, 1, 1);
                   },
                   {1, 1, 2, 2}}),
    [](const ::testing::TestParamInfo<BoundsCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace twinnel::render
