/*
 * Exercises drawScene over hand-built trees, with a RecordingSink capturing what reaches the sink.
 * Most tests give sprites distinct texture ids so that the sequence of batch ids shows the draw
 * order. Others read vertex positions, colours and texture coordinates. Together they check how
 * position, scale, tint, alpha, flipping, layers, masks and a base DrawState combine on the way
 * down the tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/scene/render_layer.h"
#include "render/scene/scene_drawer.h"
#include "render/scene/shapes.h"
#include "render/scene/sprite.h"
#include "render/scene/recording_sink.h"

namespace twinnel::render {
namespace {

// Each sprite draws from a texture whose id names it, so the order of batches is the order of drawing.
Sprite& addMarker(SceneNode& parent, std::uint32_t id, int zIndex = 0) {
  TextureFrame frame;
  frame.texture = {id, 8, 8};
  frame.width = 8;
  frame.height = 8;
  frame.pivot = bottomCentrePivot(8, 8);
  Sprite& sprite = parent.emplaceChild<Sprite>(frame);
  sprite.setZIndex(zIndex);
  return sprite;
}

// Draws afresh on each call, so it can be called again after the tree changes.
std::vector<std::uint32_t> drawnIds(const SceneNode& root) {
  RecordingSink sink;
  drawScene(root, sink);
  std::vector<std::uint32_t> ids;
  for (const RecordingSink::Batch& batch : sink.batches) ids.push_back(batch.texture.id);
  return ids;
}

TEST(SceneGraph, DrawsChildrenInAscendingZIndexWithTiesInTheOrderAdded) {
  SceneNode root;
  addMarker(root, 1, 5);
  addMarker(root, 2, 0);
  addMarker(root, 3, 5);
  Sprite& late = addMarker(root, 4, 0);
  // Sorting by z-index gives 0, 0, 5, 5 with ties kept in insertion order: 2 and 4, then 1 and 3;
  // raising 4 to 9 moves only it to the end.
  EXPECT_EQ(drawnIds(root), (std::vector<std::uint32_t>{2, 4, 1, 3}));

  late.setZIndex(9);
  EXPECT_EQ(drawnIds(root), (std::vector<std::uint32_t>{2, 1, 3, 4}));
}

TEST(SceneGraph, HiddenOrTransparentSubtreesAreNotDrawn) {
  SceneNode root;
  SceneNode& hidden = root.emplaceChild<SceneNode>("hidden");
  addMarker(hidden, 1);
  SceneNode& clear = root.emplaceChild<SceneNode>("clear");
  addMarker(clear, 2);
  addMarker(root, 3);
  hidden.visible = false;
  clear.alpha = 0;
  EXPECT_EQ(drawnIds(root), (std::vector<std::uint32_t>{3}));
}

TEST(SceneGraph, PositionScaleTintAndAlphaComposeDownTheTree) {
  SceneNode root;
  root.position = {100, 50};
  root.scale = {2, 2};
  root.tint = 0x808080;
  root.alpha = 0.5f;
  Sprite& sprite = addMarker(root, 1);
  sprite.position = {10, 20};
  sprite.tint = 0xff0000;

  RecordingSink sink;
  drawScene(root, sink);
  ASSERT_EQ(sink.batches.size(), 1u);
  const DrawVertex& topLeft = sink.batches[0].vertices[0];
  // The 8 x 8 frame hangs from its bottom centre: local (-4, -8) from (10, 20), doubled.
  EXPECT_FLOAT_EQ(topLeft.x, 100 + (10 - 4) * 2);
  EXPECT_FLOAT_EQ(topLeft.y, 50 + (20 - 8) * 2);
  EXPECT_EQ(topLeft.rgba & 0xffu, 128u);          // red: half of full
  EXPECT_EQ((topLeft.rgba >> 8) & 0xffu, 0u);     // green: none
  // Half of 255 is 127.5, which the test expects as 128.
  EXPECT_EQ(topLeft.rgba >> 24, 128u);            // alpha: half
}

TEST(SceneGraph, MirroredSpritesKeepTheirPivotInPlaceAndSampleRightToLeft) {
  SceneNode root;
  TextureFrame frame;
  frame.texture = {1, 64, 64};
  frame.x = 8;
  frame.width = 10;
  frame.height = 4;
  frame.pivot = {3, 4};
  Sprite& sprite = root.emplaceChild<Sprite>(frame);

  struct Case {
    bool frameFlip;
    bool spriteFlip;
    float left;
    bool sampledMirrored;
  };
  // The frame is 10 wide with its pivot 3 in from the left, so unflipped it spans -3 to 7. A
  // sprite flip mirrors it about the pivot to -7 to 3. A frame flip only reverses sampling, and
  // both flips together sample forwards again.
  for (const Case& c : {Case{false, false, -3, false}, Case{true, false, -3, true}, Case{false, true, -7, true},
                        Case{true, true, -7, false}}) {
    sprite.frame.flipX = c.frameFlip;
    sprite.flipX = c.spriteFlip;
    RecordingSink sink;
    drawScene(root, sink);
    const DrawVertex& topLeft = sink.batches[0].vertices[0];
    const DrawVertex& topRight = sink.batches[0].vertices[1];
    EXPECT_FLOAT_EQ(topLeft.x, c.left) << c.frameFlip << c.spriteFlip;
    EXPECT_FLOAT_EQ(topRight.x, c.left + 10);
    EXPECT_EQ(topLeft.u > topRight.u, c.sampledMirrored) << c.frameFlip << c.spriteFlip;
  }
}

TEST(SceneGraph, ALayerDrawsItsNodesAfterTheTreeBeforeItWithTheirParentsState) {
  SceneNode root;
  SceneNode& items = root.emplaceChild<SceneNode>("items");
  items.position = {5, 0};
  Sprite& floating = addMarker(items, 1);
  addMarker(items, 2);
  RenderLayer& front = root.emplaceChild<RenderLayer>("frontLayer");
  front.attach(floating);
  // The layer is added after items, so the attached sprite is drawn after marker 2 rather than in
  // its place inside items.
  EXPECT_EQ(drawnIds(root), (std::vector<std::uint32_t>{2, 1}));

  RecordingSink sink;
  drawScene(root, sink);
  // The layered sprite still takes the items node's offset of 5, less its pivot's 4.
  EXPECT_FLOAT_EQ(sink.batches[1].vertices[0].x, 5 - 4);

  items.visible = false;
  // Hiding the parent also hides its child that is drawn through the layer.
  EXPECT_TRUE(drawnIds(root).empty());
}

TEST(SceneGraph, ANodeLeavesItsLayerWhenDestroyedAndALayerLetsGoOfItsNodes) {
  SceneNode root;
  auto layer = std::make_unique<RenderLayer>("frontLayer");
  Sprite& floating = addMarker(root, 1);
  layer->attach(floating);
  ASSERT_EQ(layer->attached().size(), 1u);
  // Removing the child destroys it, which must also take it out of the layer's list.
  root.removeChild(floating);
  EXPECT_TRUE(layer->attached().empty());

  Sprite& other = addMarker(root, 2);
  layer->attach(other);
  layer.reset();
  EXPECT_EQ(other.layer(), nullptr);
  // Once the layer is gone, the sprite is drawn in the tree again.
  EXPECT_EQ(drawnIds(root), (std::vector<std::uint32_t>{2}));
}

TEST(SceneGraph, ATilingSpriteCoversItsAreaCuttingTheLastTiles) {
  SceneNode root;
  TextureFrame tile;
  tile.texture = {1, 32, 32};
  tile.width = 8;
  tile.height = 8;
  root.emplaceChild<TilingSprite>(tile, 20.0f, 8.0f);
  RecordingSink sink;
  drawScene(root, sink);
  // 20 px of 8 px tiles is two whole tiles and a 4 px remainder, one batch each; the last tile's
  // right edge samples only 4 of the texture's 32 columns.
  ASSERT_EQ(sink.batches.size(), 3u);
  const DrawVertex& lastTopRight = sink.batches[2].vertices[1];
  EXPECT_FLOAT_EQ(lastTopRight.x, 20);
  EXPECT_FLOAT_EQ(lastTopRight.u, 4.0f / 32.0f);
}

TEST(SceneGraph, ShapesDrawWithTheSolidTextureInTheirFillColour) {
  SceneNode root;
  const SolidTexture solid{{7, 1, 1}};
  root.emplaceChild<RectangleShape>(solid, 4.0f, 2.0f, 0x00ff00);
  root.emplaceChild<PolygonShape>(solid, std::vector<Vec2>{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 0x0000ff);
  RecordingSink sink;
  drawScene(root, sink);
  ASSERT_EQ(sink.batches.size(), 2u);
  EXPECT_EQ(sink.batches[0].texture.id, 7u);
  // The fill 0x00ff00 comes out with full alpha in the top byte and green in the second-lowest
  // byte, matching the red-lowest layout checked above.
  EXPECT_EQ(sink.batches[0].vertices[0].rgba, 0xff00ff00u);
  EXPECT_EQ(sink.batches[1].vertices.size(), 6u);  // a square is two triangles
  // The fill 0x0000ff lands with blue in the third byte, so the fill's channels appear in reverse
  // order in rgba.
  EXPECT_EQ(sink.batches[1].vertices[0].rgba, 0xffff0000u);
}

TEST(SceneGraph, AMaskedNodeSendsTheMaskShapeAroundItsContentAndAgainToUnmarkIt) {
  SceneNode root;
  SceneNode& shape = root.emplaceChild<SceneNode>("mask");
  shape.position = {3, 0};
  shape.visible = false;  // a mask in the tree is not content
  addMarker(shape, 1);
  SceneNode& masked = root.emplaceChild<SceneNode>("masked");
  addMarker(masked, 2);
  masked.mask = &shape;
  masked.inverseMask = true;

  RecordingSink sink;
  drawScene(root, sink);
  using Step = RecordingSink::MaskStep;
  // The shape is drawn to mark the area, then the content is drawn against it inversely, then the
  // shape is drawn again before finishing to clear the mark.
  EXPECT_EQ(sink.maskSteps, (std::vector<Step>{Step::beginShape, Step::beginInverseContent, Step::end, Step::finish}));
  ASSERT_EQ(sink.batches.size(), 3u);  // shape, content, shape again
  EXPECT_EQ(sink.batches[0].texture.id, 1u);
  // Drawn even though the mask node has visible = false.
  EXPECT_FLOAT_EQ(sink.batches[0].vertices[0].x, 3 - 4);  // the shape in its own place
  EXPECT_EQ(sink.batches[1].texture.id, 2u);
  EXPECT_EQ(sink.batches[2].texture.id, 1u);
}

TEST(SceneGraph, LayersAndMasksDrawUnderTheScenesBaseLikeTheRestOfTheTree) {
  SceneNode root;
  SceneNode& shape = root.emplaceChild<SceneNode>("mask");
  shape.position = {3, 0};
  shape.visible = false;
  addMarker(shape, 1);
  SceneNode& masked = root.emplaceChild<SceneNode>("masked");
  masked.mask = &shape;
  Sprite& floating = addMarker(masked, 2);
  root.emplaceChild<RenderLayer>("frontLayer").attach(floating);

  DrawState base;
  base.origin = {100, 0};
  base.scale = {2, 2};
  RecordingSink sink;
  drawScene(root, sink, base);
  // Moving the only content into the layer leaves the masked node nothing to draw between the two
  // shape passes.
  ASSERT_EQ(sink.batches.size(), 3u);  // shape, shape again, then the layer's node
  EXPECT_FLOAT_EQ(sink.batches[0].vertices[0].x, 100 + (3 - 4) * 2);
  // Base origin 100 and scale 2 apply to both: the shape at 3 - 4 gives 98, and the layered sprite
  // at 0 - 4 gives 92.
  EXPECT_FLOAT_EQ(sink.batches[2].vertices[0].x, 100 + (0 - 4) * 2);
}

TEST(SceneGraph, TheTreeDumpShowsEveryLabelIndented) {
  SceneNode root("RoomRenderer (cell)");
  root.emplaceChild<SceneNode>("items").emplaceChild<SceneNode>();
  // Each depth indents by two spaces, and a node without a label prints as (unlabelled).
  EXPECT_EQ(root.treeDump(), "RoomRenderer (cell)\n  items\n    (unlabelled)\n");
}

}  // namespace
}  // namespace twinnel::render
