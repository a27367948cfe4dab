#pragma once

#include "render/scene/scene_node.h"

namespace twinnel::render {

// Draws a node and its subtree: visible nodes only, children in drawing order, nodes attached
// to a render layer skipped in place (their layer draws them).
void drawScene(const SceneNode& root, DrawSink& sink, const DrawState& base = {});

// Draws a node that a layer holds, under its parent's state, layer or not.
void drawSubtree(const SceneNode& node, const DrawState& parentState, DrawSink& sink);

// The state a node has in the scene being drawn, wherever it is drawn from: `drawnState` is
// any state of that draw (it knows the scene's base).
DrawState worldStateInScene(const SceneNode& node, const DrawState& drawnState);

// Whether the node and all its ancestors are visible.
bool isShownInTree(const SceneNode& node);

}  // namespace twinnel::render
