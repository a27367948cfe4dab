#include "render/scene/scene_drawer.h"

namespace twinnel::render {

namespace {

void drawChildrenOf(const SceneNode& node, const DrawState& state, DrawSink& sink) {
  for (const SceneNode* child : node.drawOrder()) {
    if (!child->visible || child->layer() != nullptr) continue;
    drawSubtree(*child, state, sink);
  }
}

// A mask's shape: the opaque pixels of the node and its shown children, without their own
// masks or filters, so a mask never draws as content.
void drawShape(const SceneNode& node, const DrawState& state, DrawSink& sink) {
  node.drawSelf(state, sink);
  for (const SceneNode* child : node.drawOrder()) {
    if (!child->visible || child->layer() != nullptr) continue;
    drawShape(*child, child->stateUnder(state), sink);
  }
}

// The mask's shape in its own place: under its parent's state, whether it is shown or not.
void drawMaskShape(const SceneNode& mask, const DrawState& drawnState, DrawSink& sink) {
  drawShape(mask, worldStateInScene(mask, drawnState), sink);
}

void drawContent(const SceneNode& node, const DrawState& state, DrawSink& sink) {
  const bool filtered = !node.filters.empty();
  if (filtered) sink.beginFilters(node.filters, state.scale.x);
  node.drawSelf(state, sink);
  drawChildrenOf(node, state, sink);
  if (filtered) sink.endFilters();
}

}  // namespace

void drawSubtree(const SceneNode& node, const DrawState& parentState, DrawSink& sink) {
  if (!node.visible) return;
  const DrawState state = node.stateUnder(parentState);
  if (state.alpha <= 0) return;
  if (node.mask == nullptr) return drawContent(node, state, sink);
  sink.beginMaskShape();
  drawMaskShape(*node.mask, state, sink);
  sink.beginMaskedContent(node.inverseMask);
  drawContent(node, state, sink);
  sink.endMask();
  drawMaskShape(*node.mask, state, sink);
  sink.finishMask();
}

void drawScene(const SceneNode& root, DrawSink& sink, const DrawState& base) {
  DrawState start = base;
  start.sceneBase = &base;
  drawSubtree(root, start, sink);
}

DrawState worldStateInScene(const SceneNode& node, const DrawState& drawnState) {
  const DrawState noBase;
  const DrawState& base = drawnState.sceneBase != nullptr ? *drawnState.sceneBase : noBase;
  DrawState state = node.worldState(base);
  state.sceneBase = drawnState.sceneBase;
  return state;
}

bool isShownInTree(const SceneNode& node) {
  for (const SceneNode* at = &node; at != nullptr; at = at->parent()) {
    if (!at->visible) return false;
  }
  return true;
}

}  // namespace twinnel::render
