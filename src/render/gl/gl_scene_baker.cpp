#include "render/gl/gl_scene_baker.h"

namespace twinnel::render {

namespace {

// The point of the node's parent space at the area's top left: the node is baked at its own
// position, so that is where its local point (left, top) lands.
Vec2 bakeOrigin(const SceneNode& node, const BakeArea& area) {
  return {node.position.x + static_cast<float>(area.left), node.position.y + static_cast<float>(area.top)};
}

}  // namespace

TextureRef GlSceneBaker::bakeNew(const SceneNode& node, const BakeArea& area) {
  GlTexture texture = renderer_.renderToTexture(node, area.width, area.height, bakeOrigin(node, area));
  const TextureRef ref = texture.ref();
  textures_.emplace(ref.id, std::move(texture));
  return ref;
}

void GlSceneBaker::bakeInto(const TextureRef& texture, const SceneNode& node, const BakeArea& area) {
  renderer_.renderIntoTexture(node, texture, bakeOrigin(node, area));
}

}  // namespace twinnel::render
