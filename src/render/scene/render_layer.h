#pragma once

#include <vector>

#include "render/scene/scene_node.h"

namespace twinnel::render {

// Draws the nodes attached to it where the layer stands in the tree, after everything before it,
// whatever their own place in the tree: floating texts above every item, for example. An
// attached node keeps its parent's position, tint and alpha.
class RenderLayer : public SceneNode {
 public:
  using SceneNode::SceneNode;
  ~RenderLayer() override;

  // Attaching again moves the node to the end; a node is in one layer at most.
  void attach(SceneNode& node);
  void detach(SceneNode& node);
  const std::vector<SceneNode*>& attached() const { return attached_; }

  void drawSelf(const DrawState& state, DrawSink& sink) const override;

 private:
  std::vector<SceneNode*> attached_;
};

}  // namespace twinnel::render
