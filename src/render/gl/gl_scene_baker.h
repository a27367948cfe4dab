#pragma once

#include <unordered_map>

#include "render/gl/gl_scene_renderer.h"
#include "render/gl/gl_texture.h"
#include "render/scene/scene_baker.h"

namespace twinnel::render {

// Bakes with OpenGL through the scene renderer: into new textures, or reused ones redrawn in place.
// Keeps its textures alive until released. Needs the renderer's GL context for its whole life.
class GlSceneBaker final : public SceneBaker {
 public:
  explicit GlSceneBaker(GlSceneRenderer& renderer) : renderer_(renderer) {}

  TextureRef bakeNew(const SceneNode& node, const BakeArea& area) override;
  void bakeInto(const TextureRef& texture, const SceneNode& node, const BakeArea& area) override;
  void release(const TextureRef& texture) override { textures_.erase(texture.id); }

  std::size_t heldTextures() const { return textures_.size(); }

 private:
  GlSceneRenderer& renderer_;
  std::unordered_map<std::uint32_t, GlTexture> textures_;
};

}  // namespace twinnel::render
