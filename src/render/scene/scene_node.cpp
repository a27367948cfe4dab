/*
 * Gives scene nodes their tree: each owns its children, keeps a lazily sorted draw order, and
 * turns its parent's draw state into its own. Adding, removing or re-z-indexing a child only marks
 * the order stale, and drawOrder rebuilds it on its next call. stateUnder composes one level, and
 * worldState repeats it from the root down.
 */
#include "render/scene/scene_node.h"

#include <algorithm>

#include "render/scene/render_layer.h"

namespace twinnel::render {

namespace {

std::uint32_t channelByte(float value) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  // Clamps first so products above 1 saturate; adding 0.5 rounds, so 0.5 becomes 128.
  return static_cast<std::uint32_t>(clamped * 255.0f + 0.5f);
}

float tintChannel(std::uint32_t tint, int shift) {
  // Shift 16 reads red, 8 green and 0 blue of a 0xRRGGBB tint, as 0 to 1.
  return static_cast<float>((tint >> shift) & 0xffu) / 255.0f;
}

}  // namespace

std::uint32_t DrawState::packedColour() const {
  // Red lands in the lowest byte and alpha in the highest: opaque pure red packs as 0xff0000ff.
  return channelByte(red) | channelByte(green) << 8 | channelByte(blue) << 16 | channelByte(alpha) << 24;
}

SceneNode::~SceneNode() {
  if (layer_ != nullptr) layer_->detach(*this);
}

void SceneNode::setZIndex(int zIndex) {
  if (zIndex == zIndex_) return;
  zIndex_ = zIndex;
  if (parent_ != nullptr) parent_->markOrderStale();
}

void SceneNode::adopt(std::unique_ptr<SceneNode> child) {
  child->parent_ = this;
  // The parent's counter only grows, so each child gets an added order no sibling shares, even
  // after removals; it breaks z index ties.
  child->addedOrder_ = nextAddedOrder_++;
  children_.push_back(std::move(child));
  markOrderStale();
}

std::unique_ptr<SceneNode> SceneNode::removeChild(const SceneNode& child) {
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [&](const std::unique_ptr<SceneNode>& owned) { return owned.get() == &child; });
  if (found == children_.end()) return nullptr;
  std::unique_ptr<SceneNode> removed = std::move(*found);
  children_.erase(found);
  removed->parent_ = nullptr;
  markOrderStale();
  return removed;
}

void SceneNode::removeChildren() {
  children_.clear();
  markOrderStale();
}

const std::vector<SceneNode*>& SceneNode::drawOrder() const {
  // Children added with z index 0, 1, 0 draw as first, third, second.
  if (!orderStale_ && drawOrder_.size() == children_.size()) return drawOrder_;
  drawOrder_.clear();
  for (const std::unique_ptr<SceneNode>& child : children_) drawOrder_.push_back(child.get());
  // The order of adding breaks ties, so a plain sort is stable and needs no scratch memory.
  std::sort(drawOrder_.begin(), drawOrder_.end(), [](const SceneNode* a, const SceneNode* b) {
    return a->zIndex_ != b->zIndex_ ? a->zIndex_ < b->zIndex_ : a->addedOrder_ < b->addedOrder_;
  });
  orderStale_ = false;
  return drawOrder_;
}

DrawState SceneNode::stateUnder(const DrawState& parentState) const {
  DrawState state;
  // Parent origin (10, 0) with scale 2 and position (3, 0) give origin (16, 0): the parent's scale
  // moves the node, while its own scale only affects what it draws.
  state.origin = parentState.toTarget(position);
  state.scale = {parentState.scale.x * scale.x, parentState.scale.y * scale.y};
  state.red = parentState.red * tintChannel(tint, 16);
  state.green = parentState.green * tintChannel(tint, 8);
  state.blue = parentState.blue * tintChannel(tint, 0);
  state.alpha = parentState.alpha * alpha;
  state.sceneBase = parentState.sceneBase;
  return state;
}

DrawState SceneNode::worldState(const DrawState& base) const {
  return stateUnder(parent_ != nullptr ? parent_->worldState(base) : base);
}

std::string SceneNode::treeDump() const {
  std::string out;
  appendTreeDump(out, 0);
  return out;
}

void SceneNode::appendTreeDump(std::string& out, int depth) const {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += label.empty() ? "(unlabelled)" : label;
  out += '\n';
  // Children are listed in the order added, not in drawing order.
  for (const std::unique_ptr<SceneNode>& child : children_) child->appendTreeDump(out, depth + 1);
}

}  // namespace twinnel::render
