#include "render/scene/scene_drawer.h"

namespace twinnel::render {

namespace {

void drawChildrenOf(const SceneNode& node, const DrawState& state, DrawSink& sink) {
  for (const SceneNode* child : node.drawOrder()) {
    if (!child->visible || child->layer() != nullptr) continue;
    drawSubtree(*child, state, sink);
  }
}

}  // namespace

void drawSubtree(const SceneNode& node, const DrawState& parentState, DrawSink& sink) {
  if (!node.visible) return;
  const DrawState state = node.stateUnder(parentState);
  if (state.alpha <= 0) return;
  node.drawSelf(state, sink);
  drawChildrenOf(node, state, sink);
}

void drawScene(const SceneNode& root, DrawSink& sink, const DrawState& base) {
  drawSubtree(root, base, sink);
}

bool isShownInTree(const SceneNode& node) {
  for (const SceneNode* at = &node; at != nullptr; at = at->parent()) {
    if (!at->visible) return false;
  }
  return true;
}

}  // namespace twinnel::render
