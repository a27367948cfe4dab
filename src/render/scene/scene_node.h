#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "render/scene/draw_sink.h"
#include "render/scene/filter.h"

namespace twinnel::render {

class RenderLayer;

struct Vec2 {
  float x = 0;
  float y = 0;
};

// What a node passes down to its children and drawables: where its origin lands, its scale, and
// the colour its pixels are multiplied by.
struct DrawState {
  Vec2 origin;
  Vec2 scale{1, 1};
  float red = 1;
  float green = 1;
  float blue = 1;
  float alpha = 1;
  // The state the whole scene is drawn under, for nodes drawn away from their place in the tree
  // (masks, layers); none outside a draw.
  const DrawState* sceneBase = nullptr;

  Vec2 toTarget(Vec2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }
  std::uint32_t packedColour() const;
};

// A node of the retained scene graph. Every node is a container: it owns its children and
// draws them after itself in ascending z index, ties in the order they were added. Kinds that
// show something (sprites, shapes, layers) override `drawSelf`.
class SceneNode {
 public:
  SceneNode() = default;
  explicit SceneNode(std::string nodeLabel) : label(std::move(nodeLabel)) {}
  virtual ~SceneNode();
  SceneNode(const SceneNode&) = delete;
  SceneNode& operator=(const SceneNode&) = delete;

  std::string label;
  Vec2 position;
  Vec2 scale{1, 1};
  std::uint32_t tint = 0xffffff;  // 0xRRGGBB, multiplies this node and everything under it
  float alpha = 1;
  bool visible = true;
  // Shows this node only where the mask node draws opaque pixels (or, inverse, only where it
  // does not). The mask is drawn for its shape alone, in its own place in the tree, whether
  // visible or not: hide a mask that sits in the tree, or it is drawn as content as well. It
  // must outlive this node's use of it.
  const SceneNode* mask = nullptr;
  bool inverseMask = false;
  // Applied in order to everything this node draws, inside its mask. The filters must outlive
  // their use here; a room keeps them in its filter cache.
  std::vector<const Filter*> filters;

  int zIndex() const { return zIndex_; }
  void setZIndex(int zIndex);

  // Takes ownership and answers the child, typed as given.
  template <typename Node>
  Node& addChild(std::unique_ptr<Node> child) {
    Node& added = *child;
    adopt(std::move(child));
    return added;
  }
  template <typename Node, typename... Arguments>
  Node& emplaceChild(Arguments&&... arguments) {
    return addChild(std::make_unique<Node>(std::forward<Arguments>(arguments)...));
  }
  // Detaches a child and hands it back; none when it is not a child of this node.
  std::unique_ptr<SceneNode> removeChild(const SceneNode& child);
  void removeChildren();

  SceneNode* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneNode>>& children() const { return children_; }
  // The children in drawing order; sorted again only after a z index or the child list changed.
  const std::vector<SceneNode*>& drawOrder() const;

  // The layer this node is drawn by, instead of in its place in the tree; none by default.
  RenderLayer* layer() const { return layer_; }

  // The state this node's own pixels and children are drawn with, given its parent's.
  DrawState stateUnder(const DrawState& parentState) const;
  // The state from the root down to this node, the root drawn under `base`.
  DrawState worldState(const DrawState& base = {}) const;

  // Draws this node's own pixels (not its children).
  virtual void drawSelf(const DrawState&, DrawSink&) const {}

  // Text for error messages: this node and its subtree, one label a line.
  std::string treeDump() const;

 private:
  friend class RenderLayer;

  void adopt(std::unique_ptr<SceneNode> child);
  void markOrderStale() { orderStale_ = true; }
  void appendTreeDump(std::string& out, int depth) const;

  SceneNode* parent_ = nullptr;
  RenderLayer* layer_ = nullptr;
  std::vector<std::unique_ptr<SceneNode>> children_;
  int zIndex_ = 0;
  std::uint64_t addedOrder_ = 0;
  std::uint64_t nextAddedOrder_ = 0;
  mutable std::vector<SceneNode*> drawOrder_;
  mutable bool orderStale_ = false;
};

}  // namespace twinnel::render
