/*
 * A render layer draws the nodes attached to it at its own place in the tree. Each node and the
 * layer point at each other, and the destructor clears those pointers.
 */
#include "render/scene/render_layer.h"

#include <algorithm>

#include "render/scene/scene_drawer.h"

namespace twinnel::render {

RenderLayer::~RenderLayer() {
  // This stops nodes from pointing at a destroyed layer.
  for (SceneNode* node : attached_) node->layer_ = nullptr;
}

void RenderLayer::attach(SceneNode& node) {
  // A node is first removed from its previous layer, even this one, so attaching again moves it to
  // the end.
  if (node.layer_ != nullptr) node.layer_->detach(node);
  node.layer_ = this;
  attached_.push_back(&node);
}

void RenderLayer::detach(SceneNode& node) {
  // Nodes attached to another layer are left alone.
  if (node.layer_ != this) return;
  node.layer_ = nullptr;
  attached_.erase(std::remove(attached_.begin(), attached_.end(), &node), attached_.end());
}

void RenderLayer::drawSelf(const DrawState& state, DrawSink& sink) const {
  for (const SceneNode* node : attached_) {
    // A node out of the tree, or under a hidden container, is not drawn.
    if (node->parent() == nullptr || !isShownInTree(*node)) continue;
    drawSubtree(*node, worldStateInScene(*node->parent(), state), sink);
  }
}

}  // namespace twinnel::render
